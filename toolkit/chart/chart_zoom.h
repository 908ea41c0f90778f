#pragma once
// Mouse zoom and scroll of a chart, on the toolkit's points and rectangles:
// the core's state and rules (core/chart/chart_zoom.h says what they do).

#include <QPointF>
#include <QRectF>
#include <optional>

#include "core/chart/chart_zoom.h"
#include "toolkit/chart/axis_mapping.h"
#include "toolkit/chart/core_geometry.h"

namespace tk {

using core::AxisRange;
using core::ChartRanges;

// The ranges that show the pixel rectangle `rect` of the plot area `plot`.
inline ChartRanges ZoomedRanges(const ChartRanges& ranges, const QRectF& plot, const QRectF& rect) {
  return core::ZoomedRanges(ranges, ToCore(plot), ToCore(rect));
}
// The ranges moved so that the plot follows a pointer that moved by `delta` pixels.
inline ChartRanges ScrolledRanges(const ChartRanges& ranges, const QRectF& plot, QPointF delta) {
  return core::ScrolledRanges(ranges, ToCore(plot), ToCore(delta));
}

class ChartZoom {
 public:
  static constexpr double kMinimumDrag = core::ChartZoom::kMinimumDrag;

  using Outcome = core::ChartZoom::Outcome;

  // Left button.
  void BeginZoom(QPointF at) { core_.BeginZoom(ToCore(at)); }
  void MoveZoom(QPointF to) { core_.MoveZoom(ToCore(to)); }
  // Ends the drag and says what it does; `zoom_rect` receives the rectangle.
  Outcome EndZoom(QPointF at, QRectF* zoom_rect);
  // The rectangle being dragged, for drawing.
  std::optional<QRectF> DraggedRect() const;

  // Right button: returns the pointer's move since the last step while it
  // stays inside `plot`, or nothing.
  void BeginScroll(QPointF at) { core_.BeginScroll(ToCore(at)); }
  std::optional<QPointF> MoveScroll(QPointF to, const QRectF& plot);
  void EndScroll() { core_.EndScroll(); }

  // What the drag ending at `at`, or the scroll's step to `to`, does to
  // ranges showing `current` in `plot` (see core::ChartZoom).
  std::optional<ChartRanges> FinishZoom(QPointF at, const ChartRanges& current, const QRectF& plot) {
    return core_.FinishZoom(ToCore(at), current, ToCore(plot));
  }
  std::optional<ChartRanges> ScrollTo(QPointF to, const ChartRanges& current, const QRectF& plot) {
    return core_.ScrollTo(ToCore(to), current, ToCore(plot));
  }

  bool Zooming() const { return core_.Zooming(); }
  bool Scrolling() const { return core_.Scrolling(); }

  // Saves `current` unless ranges are saved already (first zoom or scroll).
  void SaveOnce(const ChartRanges& current) { core_.SaveOnce(current); }
  // The saved ranges, forgotten by this call.
  std::optional<ChartRanges> TakeSaved() { return core_.TakeSaved(); }
  bool HasSaved() const { return core_.HasSaved(); }

 private:
  core::ChartZoom core_;
};

inline ChartZoom::Outcome ChartZoom::EndZoom(QPointF at, QRectF* zoom_rect) {
  core::TRect rect;
  const Outcome outcome = core_.EndZoom(ToCore(at), &rect);
  if (outcome == Outcome::kZoom && zoom_rect != nullptr) *zoom_rect = FromCore(rect);
  return outcome;
}

inline std::optional<QRectF> ChartZoom::DraggedRect() const {
  if (const auto rect = core_.DraggedRect()) return FromCore(*rect);
  return std::nullopt;
}

inline std::optional<QPointF> ChartZoom::MoveScroll(QPointF to, const QRectF& plot) {
  if (const auto delta = core_.MoveScroll(ToCore(to), ToCore(plot))) return FromCore(*delta);
  return std::nullopt;
}

}  // namespace tk
