#pragma once

#include "toolkit/widgets/Form.h"

// The frame that every form draws for itself, so that its sizes are the same on every desktop.

namespace FrameMetrics {
constexpr int SizingFrame = 4;
constexpr int DialogFrame = 3;
constexpr int Border = 1;
constexpr int Caption = 19;
constexpr int SmallCaption = 16;
constexpr int SmallIcon = 16;
constexpr int SmallButton = 15;
} // namespace FrameMetrics

bool IsSizeable(TForm::TFormBorderStyle style);
bool IsToolWindow(TForm::TFormBorderStyle style);
/// What the frame and the caption take of a window.
QMargins FrameMarginsOf(TForm::TFormBorderStyle style);
/// In window coordinates; empty without a border.
QRect CaptionRectOf(TForm::TFormBorderStyle style, QSize windowSize);
/// The edges that a press at this point of a window would size.
Qt::Edges SizingEdgesAt(TForm::TFormBorderStyle style, QSize windowSize, QPoint point);

enum class TCaptionButton { Close, Maximize, Minimize, Help };

/// Where the parts of a caption stand, from the caption's top-left corner.
struct TCaptionLayout {
    struct TButton {
        TCaptionButton Kind;
        QRect Rect;
        bool Enabled = true;
    };

    /// Empty when the caption has no icon.
    QRect Icon;
    QList<TButton> Buttons;
    /// What the icon and the buttons leave.
    QRect Text;
};

TCaptionLayout LayOutCaption(TForm::TFormBorderStyle style, TForm::TBorderIcons icons, QSize captionSize);
/// The width of a window whose caption shows all of this text in the caption font, beside its icon and buttons.
int WindowWidthForCaption(TForm::TFormBorderStyle style, TForm::TBorderIcons icons, const QString& text);

/// The application's font, bold.
QFont CaptionFont();
/// The colour of the caption's bar and of its text.
TColor CaptionColor(bool active);
TColor CaptionTextColor(bool active);

/// All of the frame but its caption.
void DrawFrame(TCanvas& canvas, QSize windowSize);
void DrawCaptionButton(TCanvas& canvas, const TCaptionLayout::TButton& button, bool pressed, bool maximized);
/// In the canvas's font, the text's end given up for an ellipsis when it does not fit.
void DrawCaptionText(TCanvas& canvas, const QRect& rect, const QString& text);
