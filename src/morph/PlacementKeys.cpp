/*
 * Turns a form's window state and normal bounds into keys of a section, and back. Positions are
 * written under a key for the present screen size and under a plain one, which reading falls back
 * on. Bounds are applied before the state, so a window that ends up maximised still has its stored
 * place to return to.
 */
#include "morph/PlacementKeys.h"

#include "platform/Text.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Frame.h"

namespace {

/// The numbers of "ShowCmd".
enum TShowCommand {
    scNormal = 1,
    scShownMinimized = 2,
    scMaximized = 3,
    scShown = 5,
    scMinimized = 6,
    scMinimizedInactive = 7,
    scRestored = 9,
};

constexpr int RestoreToMaximizedFlag = 2;
constexpr QPoint NoPosition(-1, -1);

TShowCommand ShowCommandOf(TForm::TWindowState state)
{
    if (state == TForm::wsMinimized)
        return scShownMinimized;
    return state == TForm::wsMaximized ? scMaximized : scNormal;
}

TForm::TWindowState StateOf(int showCommand, TForm::TWindowState otherwise)
{
    // Takes more numbers than ShowCommandOf writes: 6 and 7 also mean minimised, 5 and 9 normal,
    // while 4, say, gives the caller's default.
    switch (showCommand) {
    case scNormal:
    case scShown:
    case scRestored:
        return TForm::wsNormal;
    case scShownMinimized:
    case scMinimized:
    case scMinimizedInactive:
        return TForm::wsMinimized;
    case scMaximized:
        return TForm::wsMaximized;
    default:
        return otherwise;
    }
}

/// The place that leaves the window's border just outside the screen.
QPoint MaximizedPosition(TForm::TFormBorderStyle style)
{
    if (style == TForm::bsNone)
        return {0, 0};
    const int fixedBorder = style == TForm::bsDialog ? FrameMetrics::DialogFrame : FrameMetrics::Border;
    // A sizing frame of 4, for instance, puts the window at (-4, -4).
    return QPoint(-1, -1) * (IsSizeable(style) ? FrameMetrics::SizingFrame : fixedBorder);
}

QString PointsText(QPoint first, QPoint second)
{
    return QString("%1,%2,%3,%4").arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y());
}

/// Just outside the rectangle.
QPoint FarCorner(const QRect& rect)
{
    // QRect's bottomRight is the last point inside: (10, 20) with 300 by 200 gives (309, 219),
    // hence (310, 220) here.
    return rect.bottomRight() + QPoint(1, 1);
}

void WritePlacementValue(const TForm* form, TCustomIniFile& ini, const QString& section, const QString& key,
                         const QString& value)
{
    ini.WriteString(section, key + ScreenSizeSuffix(form), value);
    // The plain key holds the latest place, whatever the screen size.
    ini.WriteString(section, key, value);
}

QString ReadPlacementValue(const TForm* form, const TCustomIniFile& ini, const QString& section, const QString& key)
{
    const QString value = ini.ReadString(section, key + ScreenSizeSuffix(form));
    return value.isEmpty() ? ini.ReadString(section, key) : value;
}

/// The stored place may be on a screen that is gone, or smaller now, where the user could not reach the window.
void BringOntoScreen(TForm* form)
{
    const QRect screen = form->ScreenRect();
    // A form that shows even partly stays where it is.
    if (screen.intersects(form->Bounds()))
        return;
    // On a 1024 by 768 screen at (0, 0), a 300 by 200 form at (2000, 100) goes to (724, 100). The
    // maximum is taken last, so a form too large for the screen still starts at its left or top
    // edge.
    const QPoint farthest = FarCorner(screen) - QPoint(form->Width(), form->Height());
    form->Move({std::max(std::min(form->Left(), farthest.x()), screen.left()),
                std::max(std::min(form->Top(), farthest.y()), screen.top())});
}

void ApplyNormalBounds(TForm* form, QString text)
{
    const QStringList words = text.replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const auto number = [&words](int index, int otherwise) {
        constexpr int limit = 2 * TControl::MaxExtent;
        // A word that gives no number keeps the form's present edge.
        return std::clamp(ParseInteger(words.value(index)).value_or(otherwise), -limit, limit);
    };
    const QRect current = form->NormalBounds();
    const QPoint position(number(0, current.left()), number(1, current.top()));
    // The last two numbers are a far corner: "10,20,310,220" means 300 by 200 at (10, 20).
    const QPoint extent = QPoint(number(2, FarCorner(current).x()), number(3, FarCorner(current).y())) - position;
    const QSize size = IsSizeable(form->BorderStyle()) ? QSize(extent.x(), extent.y()) : current.size();
    if (size.width() <= 0)
        return;

    const TForm::TWindowState state = form->WindowState();
    // The bounds are meant as the normal ones, so a maximised form leaves that state while they
    // are set and gets it back below.
    if (state == TForm::wsMaximized)
        form->SetWindowState(TForm::wsNormal);
    form->SetBounds({position, size});
    BringOntoScreen(form);
    form->SetWindowState(state);
}

} // namespace

QString ScreenSizeSuffix(const TForm* form)
{
    const QSize screen = form->ScreenRect().size();
    return QString("(%1x%2)").arg(screen.width()).arg(screen.height());
}

void WriteWindowPlacement(const TForm* form, TCustomIniFile& ini, const QString& section)
{
    const QRect bounds = form->NormalBounds();
    ini.WriteInteger(section, "Flags", bounds == form->Bounds() ? 0 : RestoreToMaximizedFlag);
    ini.WriteInteger(section, "ShowCmd", ShowCommandOf(form->WindowState()));
    WritePlacementValue(form, ini, section, "MinMaxPos",
                        PointsText(NoPosition, MaximizedPosition(form->BorderStyle())));
    WritePlacementValue(form, ini, section, "NormPos", PointsText(bounds.topLeft(), FarCorner(bounds)));
}

void ReadWindowPlacement(TForm* form, const TCustomIniFile& ini, const QString& section, bool readPosition,
                         bool readState)
{
    if (readPosition)
        ApplyNormalBounds(form, ReadPlacementValue(form, ini, section, "NormPos"));
    if (readState) {
        // Used when no known show command is stored: a main form at the default position then
        // opens maximised.
        const bool fillsScreen = form == Application().MainForm() && form->Position() == TForm::poDefault;
        form->SetWindowState(
            StateOf(ini.ReadInteger(section, "ShowCmd"), fillsScreen ? TForm::wsMaximized : TForm::wsNormal));
    }
}
