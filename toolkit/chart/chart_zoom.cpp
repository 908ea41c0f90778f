#include "toolkit/chart/chart_zoom.h"

#include <cmath>

namespace tk {
namespace {

AxisMapping Horizontal(const AxisRange& r, const QRectF& plot) {
  return AxisMapping::Horizontal(r.minimum, r.maximum, plot);
}
AxisMapping Vertical(const AxisRange& r, const QRectF& plot) {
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

ChartRanges ZoomedRanges(const ChartRanges& ranges, const QRectF& plot, const QRectF& rect) {
  ChartRanges z;
  z.bottom = Between(Horizontal(ranges.bottom, plot), rect.left(), rect.right());
  z.top = Between(Horizontal(ranges.top, plot), rect.left(), rect.right());
  z.left = Between(Vertical(ranges.left, plot), rect.bottom(), rect.top());
  z.right = Between(Vertical(ranges.right, plot), rect.bottom(), rect.top());
  return z;
}

ChartRanges ScrolledRanges(const ChartRanges& ranges, const QRectF& plot, QPointF delta) {
  ChartRanges s;
  s.bottom = Shifted(Horizontal(ranges.bottom, plot), delta.x());
  s.top = Shifted(Horizontal(ranges.top, plot), delta.x());
  s.left = Shifted(Vertical(ranges.left, plot), delta.y());
  s.right = Shifted(Vertical(ranges.right, plot), delta.y());
  return s;
}

void ChartZoom::BeginZoom(QPointF at) {
  zoom_start_ = at;
  zoom_end_ = at;
}

void ChartZoom::MoveZoom(QPointF to) {
  if (zoom_start_) zoom_end_ = to;
}

ChartZoom::Outcome ChartZoom::EndZoom(QPointF at, QRectF* zoom_rect) {
  if (!zoom_start_) return Outcome::kNothing;
  const QPointF start = *zoom_start_;
  zoom_start_.reset();
  const QPointF d = at - start;
  if (!(std::fabs(d.x()) > kMinimumDrag && std::fabs(d.y()) > kMinimumDrag)) return Outcome::kNothing;
  if (d.x() > 0) {
    if (zoom_rect != nullptr) *zoom_rect = QRectF(start, at).normalized();
    return Outcome::kZoom;
  }
  return Outcome::kRestore;
}

std::optional<QRectF> ChartZoom::DraggedRect() const {
  if (!zoom_start_) return std::nullopt;
  return QRectF(*zoom_start_, zoom_end_).normalized();
}

void ChartZoom::BeginScroll(QPointF at) { scroll_last_ = at; }

std::optional<QPointF> ChartZoom::MoveScroll(QPointF to, const QRectF& plot) {
  if (!scroll_last_) return std::nullopt;
  if (!plot.contains(to)) {
    scroll_last_ = to;  // outside: no scroll; it resumes from where it re-enters
    return std::nullopt;
  }
  const QPointF delta = to - *scroll_last_;
  scroll_last_ = to;
  if (delta.isNull()) return std::nullopt;
  return delta;
}

void ChartZoom::EndScroll() { scroll_last_.reset(); }

void ChartZoom::SaveOnce(const ChartRanges& current) {
  if (!saved_) saved_ = current;
}

std::optional<ChartRanges> ChartZoom::TakeSaved() {
  std::optional<ChartRanges> s = saved_;
  saved_.reset();
  return s;
}

}  // namespace tk
