#pragma once
// The style's focus indication, for controls that draw it themselves.

class QPainter;
class QRect;
class QWidget;

namespace tk {

// Draws the style's focus rectangle of `widget` around `rect` with `painter`.
void PaintFocusRect(QPainter& painter, const QWidget* widget, const QRect& rect);

}  // namespace tk
