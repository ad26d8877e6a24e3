/*
 * Keeps a link's address, type, text and look in step. A changed address or type goes through
 * UpdateText to caption and hint, while a changed label type or an answer from the desktop goes
 * through UpdateLook to font and cursor. FAvailable is empty until a paint or a click has the
 * desktop asked, and SetLinkType empties it again.
 */
#include "controls/URLLabel.h"

#include "platform/ClassesRegistry.h"
#include "toolkit/widgets/Application.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QString Placeholder(TlkLinkType type)
{
    return type == Links::mailto ? "someone@example.com" : "www.example.com";
}

} // namespace

TlkURLLabel::TlkURLLabel(TComponent* owner)
    : TCustomLabel(owner)
{
    RegisterCursor(LinkCursor, "8888");
    FPassiveFont.Assign(Font());
    FLinkFont.Assign(Font());
    FLinkFont.SetColor(clBlue);
    FLinkFont.SetStyle(FLinkFont.Style() | TFont::fsUnderline);
    // An "&" in an address has to show as itself and not mark an accelerator.
    SetShowAccelChar(false);
    SetURL(Placeholder(Links::http));
    UpdateLook();
}

void TlkURLLabel::SetCaption(const QString& caption)
{
    FCaptionSet = true;
    TCustomLabel::SetCaption(caption);
}

void TlkURLLabel::SetURL(const QString& url)
{
    if (url == FURL)
        return;
    if (url.contains(u'/'))
        FLinkType = Links::http;
    else if (url.contains(u'@'))
        FLinkType = Links::mailto;
    FURL = WithoutLinkScheme(url);
    UpdateText();
}

void TlkURLLabel::SetURLAsHint(bool asHint)
{
    if (StoreIfChanged(FURLAsHint, asHint))
        UpdateHint();
}

void TlkURLLabel::SetShowPrefix(bool show)
{
    FShowPrefix = show;
    UpdateText();
}

void TlkURLLabel::SetLabelType(TlkLabelType type)
{
    if (StoreIfChanged(FLabelType, type))
        UpdateLook();
}

void TlkURLLabel::SetLinkType(TlkLinkType type)
{
    if (type == FLinkType)
        return;
    // An address that is still the sample text follows the type; one that was entered is kept.
    if (FURL == Placeholder(FLinkType))
        FURL = Placeholder(type);
    FLinkType = FTypeToCheck = type;
    FAvailable.reset();
    Invalidate();
    UpdateText();
}

void TlkURLLabel::Click()
{
    // The click handler may delete the label.
    const QPointer<TComponent> alive(this);
    TCustomLabel::Click();
    if (!alive)
        return;
    // The click may come before the check that Paint has put off.
    CheckAvailable();
    if (ActsAsLink())
        QDesktopServices::openUrl(QUrl(WithLinkScheme(FURL, FLinkType)));
}

void TlkURLLabel::Paint(TCanvas& canvas)
{
    // The answer may resize the label, which must not happen while it is painted.
    if (NeedsCheck())
        RunLater(this, [this] { CheckAvailable(); });
    TCustomLabel::Paint(canvas);
}

bool TlkURLLabel::ActsAsLink() const
{
    return FLabelType == Link || (FLabelType == Auto && FAvailable.value_or(true));
}

void TlkURLLabel::CheckAvailable()
{
    // Several paints may each have queued a check before the first one runs; the later ones end
    // here.
    if (!NeedsCheck())
        return;
    FAvailable = CanOpenLinks(TClassesRegistry(), FTypeToCheck);
    if (ActsAsLink() != FLooksLikeLink)
        UpdateLook();
}

QString TlkURLLabel::ShownText() const
{
    return FShowPrefix ? WithLinkScheme(FURL, FLinkType) : FURL;
}

void TlkURLLabel::UpdateLook()
{
    FLooksLikeLink = ActsAsLink();
    SetFont(FLooksLikeLink ? &FLinkFont : &FPassiveFont);
    SetCursor(FLooksLikeLink ? LinkCursor : crDefault);
    Invalidate();
}

void TlkURLLabel::UpdateText()
{
    // Goes to the base class directly, because this class's own SetCaption would set FCaptionSet
    // and stop the caption from following the address.
    if (!FCaptionSet)
        TCustomLabel::SetCaption(ShownText());
    UpdateHint();
}

void TlkURLLabel::UpdateHint()
{
    SetHint(FURLAsHint ? ShownText() : QString());
}
