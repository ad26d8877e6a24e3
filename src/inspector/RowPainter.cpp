#include "inspector/RowPainter.h"

#include "toolkit/widgets/SpeedButton.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace {

/// What the sunken frame takes of a selected row, and the two lines of the split of every row.
constexpr int FrameWidth = 2;
constexpr int CheckBoxSize = 13;
constexpr QSize ArrowSize(7, 4);

QString OnOneLine(QString text)
{
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

TRowPainter::TRowPainter(TCanvas& canvas, const QRect& row, int splitX, bool selected)
    : FCanvas(canvas)
    , FRow(row)
    , FSplitX(splitX)
    , FShift(selected ? 1 : 0)
{
}

void TRowPainter::DrawCells()
{
    const int top = FRow.top();
    const bool selected = FShift != 0;
    FCanvas.FillRect(FRow, clBtnFace);
    FCanvas.FillRect({FRow.bottomLeft(), FRow.bottomRight()}, selected ? clBtnHighlight : clBtnShadow);
    FCanvas.FillRect({QPoint(FSplitX + FShift, top + 1 + FShift), QPoint(FSplitX + FShift, FRow.bottom())},
                     clBtnShadow);
    FCanvas.FillRect({FSplitX + FShift + 1, top + 1, 1, FRow.height() - 1}, clBtnHighlight);
    if (!selected)
        return;
    QRect edges = FRow.adjusted(0, 0, 0, -1);
    for (const TColor color : {clBtnShadow, clBlack}) {
        FCanvas.FillRect({edges.topLeft(), edges.topRight()}, color);
        FCanvas.FillRect({edges.topLeft(), edges.bottomLeft()}, color);
        edges.adjust(1, 1, 0, 0);
    }
}

void TRowPainter::DrawName(const QString& name, int indent)
{
    const QPoint origin = FRow.topLeft() + QPoint(indent + FShift, 1 + FShift);
    DrawLine({origin, QPoint(FSplitX + FShift - 1, FRow.bottom() - 1)}, clBlack, name);
}

void TRowPainter::DrawValue(const QString& text, int indent)
{
    DrawLine(FRow.adjusted(FSplitX + FrameWidth + indent + FShift, 1 + FShift, 0, 0), clNavy, OnOneLine(text));
}

void TRowPainter::DrawSelectedValue(const QRect& field, const QString& text)
{
    const QFontMetrics metrics = FCanvas.Painter().fontMetrics();
    // No character is narrower than a pixel, so a long text is not measured whole.
    QString shown = OnOneLine(text.right(field.width()));
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > field.width())
        shown.remove(0, 1);
    const QRect highlight(field.topLeft(), QSize(metrics.horizontalAdvance(shown), field.height() - 1));

    FCanvas.FillRect(field, clWhite);
    FCanvas.FillRect(highlight, clHighlight);
    DrawLine(field, clHighlightText, shown);
    FCanvas.FillRect({highlight.right() + 1, field.top() + 1, 1, field.height() - 2}, clBlack);
}

void TRowPainter::DrawDropDownButton(const QRect& button)
{
    DrawButtonFace(FCanvas, button, false);
    const QPoint corner = button.topLeft() + QPoint(button.width() / 2 - 3, button.height() / 2 - 2);
    for (int line = 0; line < ArrowSize.height(); ++line)
        FCanvas.FillRect({corner + QPoint(line, line), QSize(ArrowSize.width() - 2 * line, 1)}, clBlack);
}

void TRowPainter::DrawEvent(const QString& name, TEventState state)
{
    QStyleOptionButton box;
    box.rect = {FRow.topLeft() + QPoint(2 + FShift, 1 + FShift), QSize(CheckBoxSize, CheckBoxSize)};
    box.state.setFlag(QStyle::State_Enabled, state != TEventState::Unassigned);
    box.state.setFlag(state == TEventState::SwitchedOn ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &FCanvas.Painter());

    DrawName(name, CheckBoxSize + 3);
    DrawValue(state == TEventState::Unassigned ? "Unassigned" : "Assigned", 1);
}

void TRowPainter::DrawLine(const QRect& rect, TColor color, const QString& text)
{
    FCanvas.SetTextColor(color);
    if (!rect.isEmpty())
        FCanvas.DrawText(rect, Qt::TextSingleLine, text);
}

QRect ValueRectOf(const QRect& row, int splitX, bool besideButton)
{
    return row.adjusted(splitX + FrameWidth, FrameWidth, besideButton ? FrameWidth - row.height() : 0, 0);
}

QRect ArrowRectOf(const QRect& row)
{
    return row.adjusted(row.width() - row.height() + 1, FrameWidth, 0, 0);
}
