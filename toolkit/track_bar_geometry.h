#pragma once
// Where a horizontal track bar draws its thumb and its tick marks, as plain
// integer arithmetic.
//
// Positions map to pixel columns: Min to the first column, Max to the last,
// linearly between them with 64-bit arithmetic (round half up), so every
// range of 32-bit positions maps without overflow. The thumb is centred on
// the column of its position and always lies wholly inside the control; the
// tick of a position is drawn in that same column. A column's centre is at
// x = column + 0.5.

#include <QRect>
#include <cstdint>

namespace tk {

struct TrackBarGeometry {
  int width = 0;        // of the control, pixels
  int thumb_width = 0;  // of the thumb along the channel, pixels (odd)
  int min = 0;
  int max = 0;

  // Free pixels between the thumb at an end and the control's edge.
  static constexpr int kEdgeGap = 2;

  int FirstColumn() const;
  int LastColumn() const;  // never left of FirstColumn()
  // The column of `position` (clamped into min..max).
  int Column(std::int64_t position) const;
  double CentreX(std::int64_t position) const { return Column(position) + 0.5; }
  // The thumb's left edge and extent along the channel at `position`.
  int ThumbLeft(std::int64_t position) const { return Column(position) - thumb_width / 2; }
  // The strip the thumb travels in: its left edge at Min, its right edge at
  // Max (what Qt's slider logic calls the groove).
  int TravelLeft() const { return FirstColumn() - thumb_width / 2; }
  int TravelWidth() const { return LastColumn() - FirstColumn() + thumb_width; }
};

}  // namespace tk
