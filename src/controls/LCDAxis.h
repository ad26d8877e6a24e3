#pragma once

#include <QtGlobal>

#include <optional>

/// The geometry of an LCD along its width or its height: a border line and a margin, cells of dots, and the same
/// margin and line again. Any spacings from 0 and any count from 1 will do.
struct TLCDAxis {
    /// Where on the axis a pixel of a dot lies.
    struct TPlace {
        int Cell;
        int Dot;
        int Pixel; ///< Counted within the dot.
    };

    int BorderSpace;
    int Cells;
    int CellSpacing;
    int Dots;
    int DotSize;
    int DotSpacing;

    /// The length of the whole display, or the greatest int when it is longer still.
    int Length() const;
    /// How many cells a display of this length holds, and at least one.
    int CellsIn(int length) const;
    /// Nothing for a position in the margin or in a gap.
    std::optional<TPlace> Locate(int position) const;
};
