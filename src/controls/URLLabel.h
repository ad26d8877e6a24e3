#pragma once

#include "controls/Links.h"
#include "toolkit/widgets/Label.h"

#include <optional>

/// A label that opens a web or a mail address when it is clicked.
///
/// The desktop is not asked whether it can open the address until the label is seen or clicked, so a label costs
/// nothing at start-up. Until then it looks as if the answer were yes.
class TlkURLLabel : public TCustomLabel {
    Q_OBJECT
    // The label takes on one of these two fonts when LabelType changes, not when they do.
    Q_PROPERTY(TFont* LinkFont READ LinkFont WRITE SetLinkFont)
    Q_PROPERTY(TFont* PassiveFont READ PassiveFont WRITE SetPassiveFont)
    /// Shows the address until it is written for the first time.
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    /// Kept without "http://" or "mailto:". An "@" in it makes the link one to mail, a "/" one to the web.
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(bool URLAsHint READ URLAsHint WRITE SetURLAsHint)
    /// Shows the address with its scheme.
    Q_PROPERTY(bool ShowPrefix READ ShowPrefix WRITE SetShowPrefix)
    Q_PROPERTY(TlkLabelType LabelType READ LabelType WRITE SetLabelType)
    Q_PROPERTY(Links::TlkLinkType LinkType READ LinkType WRITE SetLinkType)
    // A new label looks like a link, so it starts with the link's cursor, LinkCursor.
    Q_CLASSINFO("Defaults", "Cursor=8888")

public:
    /// With Auto the label is a link where the desktop can open it.
    enum TlkLabelType { Auto, Passive, Link };
    Q_ENUM(TlkLabelType)

    static constexpr TCursor LinkCursor = TCursor(8888);

    explicit TlkURLLabel(TComponent* owner = nullptr);

    TFont* LinkFont() { return &FLinkFont; }
    void SetLinkFont(const TFont* font) { FLinkFont.Assign(font); }
    TFont* PassiveFont() { return &FPassiveFont; }
    void SetPassiveFont(const TFont* font) { FPassiveFont.Assign(font); }
    void SetCaption(const QString& caption);
    QString URL() const { return FURL; }
    void SetURL(const QString& url);
    bool URLAsHint() const { return FURLAsHint; }
    void SetURLAsHint(bool asHint);
    bool ShowPrefix() const { return FShowPrefix; }
    void SetShowPrefix(bool show);
    TlkLabelType LabelType() const { return FLabelType; }
    void SetLabelType(TlkLabelType type);
    TlkLinkType LinkType() const { return FLinkType; }
    void SetLinkType(TlkLinkType type);

    void Click() override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    bool ActsAsLink() const;
    bool NeedsCheck() const { return FLabelType == Auto && !FAvailable; }
    void CheckAvailable();
    QString ShownText() const;
    void UpdateLook();
    void UpdateText();
    void UpdateHint();

    TFont FLinkFont;
    TFont FPassiveFont;
    QString FURL;
    TlkLabelType FLabelType = Auto;
    TlkLinkType FLinkType = Links::http;
    /// The type that was last chosen outright; one that only followed from the address is not checked.
    TlkLinkType FTypeToCheck = Links::http;
    std::optional<bool> FAvailable;
    bool FLooksLikeLink = false;
    bool FCaptionSet = false;
    bool FShowPrefix = false;
    bool FURLAsHint = true;
};
