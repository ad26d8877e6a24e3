#pragma once

#include <QImage>
#include <QList>

/// The space between a slider's edges and its ruler.
constexpr int SliderMargin = 6;

enum class TSliderStep { None, ToMin, ToMax, Up, Down };

struct TSliderTick {
    int Offset;
    /// Whether it marks the least or the greatest value.
    bool AtEnd;

    bool operator==(const TSliderTick&) const = default;
};

/// Relates a slider's values to offsets: the thumb's distance in pixels from where it stands for the least value.
struct TSliderScale {
    int Min = 0;
    /// Always above Min.
    int Max = 100;
    /// Always positive.
    int Increment = 10;
    /// The offset for the greatest value; 0 when the thumb has no room to move.
    int Travel = 0;
    /// Without it, offsets stand only for whole increments from Min.
    bool Smooth = true;

    int OffsetOf(int value) const;
    int ValueAt(int offset) const;
    /// Where a thumb that is put at `offset` comes to rest.
    int Snapped(int offset) const;
    /// Steps up and down land on multiples of the increment, counted from 0, or on an end of the range.
    int Stepped(int value, TSliderStep step) const;
    /// One tick for each increment, or for the least multiple of it that leaves three pixels between ticks.
    QList<TSliderTick> Ticks() const;
};

/// Where the parts of a slider lie across its axis: the thinner of thumb and ruler is centred on the other.
struct TSliderLanes {
    int Thumb = SliderMargin;
    int Ruler = SliderMargin;
    int Ticks = SliderMargin;
};

TSliderLanes SliderLanes(int thumbThickness, int rulerThickness);

/// Stretches a ruler image to `length` by repeating what lies between its two edges. Edges that would leave nothing
/// to repeat are narrowed. A length too short for the whole image gives a ruler without its far edge.
QImage TileRuler(const QImage& image, Qt::Orientation orientation, int edgeSize, int length);
