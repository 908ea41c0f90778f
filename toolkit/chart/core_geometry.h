#pragma once
// The toolkit's points and rectangles to the core's and back, at the edge
// where a component calls a rule of the core.

#include <QPointF>
#include <QRectF>

#include "core/geometry.h"

namespace tk {

inline core::TPoint ToCore(QPointF p) { return {p.x(), p.y()}; }
inline core::TRect ToCore(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline QPointF FromCore(core::TPoint p) { return {p.x, p.y}; }
inline QRectF FromCore(const core::TRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace tk
