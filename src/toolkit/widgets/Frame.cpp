#include "toolkit/widgets/Frame.h"

#include <QGuiApplication>

#include <cmath>
#include <span>
#include <string_view>

namespace {

using TGlyph = std::span<const std::string_view>;

// clang-format off
constexpr std::string_view CloseGlyph[] = {
    "##....##",
    ".##..##.",
    "..####..",
    "...##...",
    "..####..",
    ".##..##.",
    "##....##",
};
constexpr std::string_view SmallCloseGlyph[] = {
    "##..##",
    ".####.",
    "..##..",
    ".####.",
    "##..##",
};
constexpr std::string_view MaximizeGlyph[] = {
    "#########",
    "#########",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#.......#",
    "#########",
};
constexpr std::string_view RestoreGlyph[] = {
    "..######",
    "..######",
    "..#....#",
    "######.#",
    "######.#",
    "#....###",
    "#....#..",
    "#....#..",
    "######..",
};
constexpr std::string_view MinimizeGlyph[] = {
    "........",
    "........",
    "........",
    "........",
    "........",
    "........",
    "........",
    "######..",
    "######..",
};
constexpr std::string_view HelpGlyph[] = {
    ".####.",
    "##..##",
    "##..##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
};
// clang-format on

TGlyph GlyphOf(const TCaptionLayout::TButton& button, bool maximized)
{
    switch (button.Kind) {
    case TCaptionButton::Close:
        return button.Rect.width() < FrameMetrics::SmallButton ? TGlyph(SmallCloseGlyph) : TGlyph(CloseGlyph);
    case TCaptionButton::Maximize:
        return maximized ? TGlyph(RestoreGlyph) : TGlyph(MaximizeGlyph);
    case TCaptionButton::Minimize:
        return MinimizeGlyph;
    case TCaptionButton::Help:
        break;
    }
    return HelpGlyph;
}

void DrawGlyph(TCanvas& canvas, TGlyph glyph, QPoint origin, TColor color)
{
    for (int y = 0; y < std::ssize(glyph); ++y) {
        for (int x = 0; x < std::ssize(glyph[y]); ++x) {
            if (glyph[y][x] == '#')
                canvas.FillRect({origin + QPoint(x, y), QSize(1, 1)}, color);
        }
    }
}

/// Between the start of the caption's text rectangle and its first letter.
constexpr int CaptionTextIndent = 2;

int FrameWidth(TForm::TFormBorderStyle style)
{
    return IsSizeable(style) ? FrameMetrics::SizingFrame : FrameMetrics::DialogFrame;
}

int CaptionHeight(TForm::TFormBorderStyle style)
{
    return IsToolWindow(style) ? FrameMetrics::SmallCaption : FrameMetrics::Caption;
}

} // namespace

bool IsSizeable(TForm::TFormBorderStyle style)
{
    return style == TForm::bsSizeable || style == TForm::bsSizeToolWin;
}

bool IsToolWindow(TForm::TFormBorderStyle style)
{
    return style == TForm::bsToolWindow || style == TForm::bsSizeToolWin;
}

QMargins FrameMarginsOf(TForm::TFormBorderStyle style)
{
    if (style == TForm::bsNone)
        return {};
    return QMargins(0, CaptionHeight(style), 0, 0) + FrameWidth(style);
}

QRect CaptionRectOf(TForm::TFormBorderStyle style, QSize windowSize)
{
    if (style == TForm::bsNone)
        return {};
    QRect rect = Inset({QPoint(), windowSize}, FrameWidth(style));
    rect.setHeight(CaptionHeight(style) - 1);
    return rect;
}

Qt::Edges SizingEdgesAt(TForm::TFormBorderStyle style, QSize windowSize, QPoint point)
{
    const QRect window(QPoint(), windowSize);
    if (!IsSizeable(style) || Inset(window, FrameMetrics::SizingFrame).contains(point))
        return {};

    // A corner reaches some way along both of its edges.
    const int reach = std::min({FrameMetrics::Caption, window.width() / 3, window.height() / 3});
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < reach);
    edges.setFlag(Qt::RightEdge, point.x() >= window.width() - reach);
    edges.setFlag(Qt::TopEdge, point.y() < reach);
    edges.setFlag(Qt::BottomEdge, point.y() >= window.height() - reach);
    return edges;
}

TCaptionLayout LayOutCaption(TForm::TFormBorderStyle style, TForm::TBorderIcons icons, QSize captionSize)
{
    TCaptionLayout layout{{}, {}, QRect(QPoint(), captionSize).adjusted(1, 0, 0, 0)};
    const bool isFullFrame = style == TForm::bsSingle || style == TForm::bsSizeable;
    if (isFullFrame && icons.testFlag(TForm::biSystemMenu)) {
        layout.Icon = {layout.Text.topLeft() + QPoint(1, 1), QSize(FrameMetrics::SmallIcon, FrameMetrics::SmallIcon)};
        layout.Text.adjust(FrameMetrics::SmallIcon + 1, 0, 0, 0);
    }

    QRect place = QRect(QPoint(), captionSize).adjusted(2, 2, -2, -2);
    if (IsToolWindow(style)) {
        place.setLeft(place.right() + 1 - (FrameMetrics::SmallButton - 2));
        layout.Buttons.append({TCaptionButton::Close, place});
        layout.Text.setRight(place.left() - 6);
        return layout;
    }

    const int width = FrameMetrics::SmallIcon + (captionSize.height() - FrameMetrics::SmallIcon) % 2;
    place.setLeft(place.right() + 1 - width);
    const auto add = [&](TCaptionButton kind, bool enabled, int gap) {
        layout.Buttons.append({kind, place, enabled});
        place.translate(-width - gap, 0);
        layout.Text.adjust(0, 0, -width - gap, 0);
    };
    const bool canMinimizeOrMaximize = isFullFrame && icons.testAnyFlags(TForm::biMinimize | TForm::biMaximize);
    if (icons.testFlag(TForm::biSystemMenu))
        add(TCaptionButton::Close, true, 2);
    if (canMinimizeOrMaximize) {
        add(TCaptionButton::Maximize, icons.testFlag(TForm::biMaximize), 0);
        add(TCaptionButton::Minimize, icons.testFlag(TForm::biMinimize), 0);
    } else if (icons.testFlag(TForm::biHelp)) {
        add(TCaptionButton::Help, true, 0);
    }
    layout.Text.adjust(0, 0, -3, 0);
    return layout;
}

int WindowWidthForCaption(TForm::TFormBorderStyle style, TForm::TBorderIcons icons, const QString& text)
{
    // What the icon, the buttons and the frame take does not depend on the width; any wide enough will do.
    const QSize window(1000, 100);
    const QRect caption = CaptionRectOf(style, window);
    const int taken = window.width() - LayOutCaption(style, icons, caption.size()).Text.width();
    return taken + CaptionTextIndent + int(std::ceil(QFontMetricsF(CaptionFont()).horizontalAdvance(text)));
}

QFont CaptionFont()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return font;
}

TColor CaptionColor(bool active)
{
    return active ? clActiveCaption : clInactiveCaption;
}

TColor CaptionTextColor(bool active)
{
    return active ? clCaptionText : clInactiveCaptionText;
}

void DrawFrame(TCanvas& canvas, QSize windowSize)
{
    const QRect outerRing = canvas.Frame3D({QPoint(), windowSize}, clBtnFace, cl3DDkShadow);
    canvas.FillRect(canvas.Frame3D(outerRing, clBtnHighlight, clBtnShadow), clBtnFace);
}

void DrawCaptionButton(TCanvas& canvas, const TCaptionLayout::TButton& button, bool pressed, bool maximized)
{
    const QRect face =
        pressed ? canvas.Frame3D(canvas.Frame3D(button.Rect, cl3DDkShadow, clBtnHighlight), clBtnShadow, clBtnFace)
                : canvas.Frame3D(canvas.Frame3D(button.Rect, clBtnHighlight, cl3DDkShadow), clBtnFace, clBtnShadow);
    canvas.FillRect(face, clBtnFace);

    const TGlyph glyph = GlyphOf(button, maximized);
    const QPoint shift(1, 1);
    const QPoint slack(face.width() - int(glyph.front().size()), face.height() - int(glyph.size()));
    const QPoint origin = face.topLeft() + QPoint(slack.x() / 2, slack.y() / 2) + (pressed ? shift : QPoint());
    if (!button.Enabled)
        DrawGlyph(canvas, glyph, origin + shift, clBtnHighlight);
    DrawGlyph(canvas, glyph, origin, button.Enabled ? clBtnText : clBtnShadow);
}

void DrawCaptionText(TCanvas& canvas, const QRect& rect, const QString& text)
{
    const QRect place = rect.adjusted(CaptionTextIndent, 0, 0, 0);
    const QString shown = canvas.Painter().fontMetrics().elidedText(text, Qt::ElideRight, place.width());
    canvas.DrawText(place, Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
