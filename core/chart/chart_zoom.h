#pragma once
// Mouse zoom and scroll of a chart, as plain state and pure functions.
//
//  - A left-button drag that ends more than 16 pixels away from its start both
//    horizontally and vertically zooms when it ends to the right of its
//    start (every axis takes the range of the dragged rectangle); otherwise
//    the ranges saved at the first zoom or scroll come back, if any. Shorter
//    drags change nothing.
//  - A right-button drag scrolls all axes so that the plot follows the
//    pointer, while the pointer is inside the plotting area.
//  - The first zoom or scroll after start-up, or after saved ranges came
//    back, saves the ranges of all axes.

#include <optional>

#include "core/chart/axis_mapping.h"
#include "core/geometry.h"

namespace core {

struct AxisRange {
  double minimum = 0;
  double maximum = 0;
  bool operator==(const AxisRange&) const = default;
};

// Ranges of the four axes.
struct ChartRanges {
  AxisRange left, right, top, bottom;
  bool operator==(const ChartRanges&) const = default;
};

// The ranges that show the pixel rectangle `rect` of the plot area `plot`.
ChartRanges ZoomedRanges(const ChartRanges& ranges, const TRect& plot, const TRect& rect);
// The ranges moved so that the plot follows a pointer that moved by `delta` pixels.
ChartRanges ScrolledRanges(const ChartRanges& ranges, const TRect& plot, TPoint delta);

class ChartZoom {
 public:
  static constexpr double kMinimumDrag = 16;

  enum class Outcome { kNothing, kZoom, kRestore };

  // Left button.
  void BeginZoom(TPoint at);
  void MoveZoom(TPoint to);
  // Ends the drag and says what it does; `zoom_rect` receives the rectangle.
  Outcome EndZoom(TPoint at, TRect* zoom_rect);
  // The rectangle being dragged, for drawing.
  std::optional<TRect> DraggedRect() const;

  // Right button: returns the pointer's move since the last step while it
  // stays inside `plot`, or nothing.
  void BeginScroll(TPoint at);
  std::optional<TPoint> MoveScroll(TPoint to, const TRect& plot);
  void EndScroll();

  // Both at once, with what they do to ranges showing `current` in `plot`:
  // the ranges after the drag that ends at `at` (zoomed, saving `current`
  // first, or the saved ones back), or after the scroll's step to `to`
  // (moved, saving `current` first); nothing when they stay.
  std::optional<ChartRanges> FinishZoom(TPoint at, const ChartRanges& current, const TRect& plot);
  std::optional<ChartRanges> ScrollTo(TPoint to, const ChartRanges& current, const TRect& plot);
  // Ends a drag and a scroll without a change (the pointer was taken away).
  void Cancel();

  bool Zooming() const { return zoom_start_.has_value(); }
  bool Scrolling() const { return scroll_last_.has_value(); }

  // Saves `current` unless ranges are saved already (first zoom or scroll).
  void SaveOnce(const ChartRanges& current);
  // The saved ranges, forgotten by this call.
  std::optional<ChartRanges> TakeSaved();
  bool HasSaved() const { return saved_.has_value(); }

 private:
  std::optional<TPoint> zoom_start_;
  TPoint zoom_end_;
  std::optional<TPoint> scroll_last_;
  std::optional<ChartRanges> saved_;
};

}  // namespace core
