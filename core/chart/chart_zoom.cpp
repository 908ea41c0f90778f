#include "core/chart/chart_zoom.h"

#include <cmath>

namespace core {
namespace {

AxisMapping Horizontal(const AxisRange& r, const TRect& plot) {
  return AxisMapping::Horizontal(r.minimum, r.maximum, plot);
}
AxisMapping Vertical(const AxisRange& r, const TRect& plot) {
  return AxisMapping::Vertical(r.minimum, r.maximum, plot);
}

AxisRange Between(const AxisMapping& m, double pixel_a, double pixel_b) {
  double a = m.ToValue(pixel_a), b = m.ToValue(pixel_b);
  if (a > b) std::swap(a, b);
  return {a, b};
}

AxisRange Shifted(const AxisMapping& m, double pixels) {
  // The values under the pointer move with it: the range moves the other way.
  const double shift_min = m.ToValue(m.pixel_start - pixels);
  const double shift_max = m.ToValue(m.pixel_end - pixels);
  if (!std::isfinite(shift_min) || !std::isfinite(shift_max)) return {m.minimum, m.maximum};
  return {shift_min, shift_max};
}

}  // namespace

ChartRanges ZoomedRanges(const ChartRanges& ranges, const TRect& plot, const TRect& rect) {
  ChartRanges z;
  z.bottom = Between(Horizontal(ranges.bottom, plot), rect.left, rect.Right());
  z.top = Between(Horizontal(ranges.top, plot), rect.left, rect.Right());
  z.left = Between(Vertical(ranges.left, plot), rect.Bottom(), rect.top);
  z.right = Between(Vertical(ranges.right, plot), rect.Bottom(), rect.top);
  return z;
}

ChartRanges ScrolledRanges(const ChartRanges& ranges, const TRect& plot, TPoint delta) {
  ChartRanges s;
  s.bottom = Shifted(Horizontal(ranges.bottom, plot), delta.x);
  s.top = Shifted(Horizontal(ranges.top, plot), delta.x);
  s.left = Shifted(Vertical(ranges.left, plot), delta.y);
  s.right = Shifted(Vertical(ranges.right, plot), delta.y);
  return s;
}

void ChartZoom::BeginZoom(TPoint at) {
  zoom_start_ = at;
  zoom_end_ = at;
}

void ChartZoom::MoveZoom(TPoint to) {
  if (zoom_start_) zoom_end_ = to;
}

ChartZoom::Outcome ChartZoom::EndZoom(TPoint at, TRect* zoom_rect) {
  if (!zoom_start_) return Outcome::kNothing;
  const TPoint start = *zoom_start_;
  zoom_start_.reset();
  const TPoint d = at - start;
  if (!(std::fabs(d.x) > kMinimumDrag && std::fabs(d.y) > kMinimumDrag)) return Outcome::kNothing;
  if (d.x > 0) {
    if (zoom_rect != nullptr) *zoom_rect = TRect::FromCorners(start, at).Normalized();
    return Outcome::kZoom;
  }
  return Outcome::kRestore;
}

std::optional<TRect> ChartZoom::DraggedRect() const {
  if (!zoom_start_) return std::nullopt;
  return TRect::FromCorners(*zoom_start_, zoom_end_).Normalized();
}

void ChartZoom::BeginScroll(TPoint at) { scroll_last_ = at; }

std::optional<TPoint> ChartZoom::MoveScroll(TPoint to, const TRect& plot) {
  if (!scroll_last_) return std::nullopt;
  if (!plot.Contains(to)) {
    scroll_last_ = to;  // outside: no scroll; it resumes from where it re-enters
    return std::nullopt;
  }
  const TPoint delta = to - *scroll_last_;
  scroll_last_ = to;
  if (delta.x == 0 && delta.y == 0) return std::nullopt;
  return delta;
}

void ChartZoom::EndScroll() { scroll_last_.reset(); }

std::optional<ChartRanges> ChartZoom::FinishZoom(TPoint at, const ChartRanges& current, const TRect& plot) {
  TRect rect;
  switch (EndZoom(at, &rect)) {
    case Outcome::kZoom:
      SaveOnce(current);
      return ZoomedRanges(current, plot, rect);
    case Outcome::kRestore:
      return TakeSaved();
    case Outcome::kNothing:
      break;
  }
  return std::nullopt;
}

std::optional<ChartRanges> ChartZoom::ScrollTo(TPoint to, const ChartRanges& current, const TRect& plot) {
  const std::optional<TPoint> delta = MoveScroll(to, plot);
  if (!delta) return std::nullopt;
  SaveOnce(current);
  return ScrolledRanges(current, plot, *delta);
}

void ChartZoom::Cancel() {
  zoom_start_.reset();
  scroll_last_.reset();
}

void ChartZoom::SaveOnce(const ChartRanges& current) {
  if (!saved_) saved_ = current;
}

std::optional<ChartRanges> ChartZoom::TakeSaved() {
  std::optional<ChartRanges> s = saved_;
  saved_.reset();
  return s;
}

}  // namespace core
