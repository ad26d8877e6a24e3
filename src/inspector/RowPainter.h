#pragma once

#include "inspector/EventRows.h"
#include "toolkit/graphics/Canvas.h"

/// Draws the parts of one row of either list.
class TRowPainter {
public:
    /// The names stand left of `splitX`, the values right of it.
    TRowPainter(TCanvas& canvas, const QRect& row, int splitX, bool selected);

    /// The background and the lines; a selected row is sunken.
    void DrawCells();
    void DrawName(const QString& name, int indent = 0);
    void DrawValue(const QString& text, int indent = 0);
    /// Highlighted on white and followed by a caret; of a text that is too long, the end.
    void DrawSelectedValue(const QRect& field, const QString& text);
    void DrawDropDownButton(const QRect& button);
    void DrawEvent(const QString& name, TEventState state);

private:
    void DrawLine(const QRect& rect, TColor color, const QString& text);

    TCanvas& FCanvas;
    QRect FRow;
    int FSplitX;
    /// How far a row's content stands to the right and down: 1 in the selected row.
    int FShift;
};

/// Where the value of a selected row is edited; `besideButton` leaves a square free at the right.
QRect ValueRectOf(const QRect& row, int splitX, bool besideButton);
/// The drop-down button of a selected row.
QRect ArrowRectOf(const QRect& row);
