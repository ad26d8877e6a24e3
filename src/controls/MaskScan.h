#pragma once

#include <QImage>
#include <QRegion>

#include <functional>

/// Makes the mask white where it has the colour of its bottom-right pixel and black elsewhere, and gives the region
/// of the black pixels, which is empty when there are none.
///
/// Stored masks are drawn for this rule at the edges: a run of black pixels in a row loses its first pixel, and its
/// last too if that is in the last column; only a single pixel there is kept.
QRegion ScanMask(QImage& mask, const std::function<void()>& beforeRow = [] {});
