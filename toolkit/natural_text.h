#pragma once
// Text drawn in a drawing that is not mirrored (a chart, the orbit view, the
// sky view: their painters draw left to right in every language), each text
// still in its own reading order.

#include <QRectF>
#include <QString>

class QPainter;

namespace tk {

// Draws `text` in `rect` as QPainter::drawText does, a text whose script
// reads right to left (Arabic) read right to left: its words, and a Latin
// name among them, in their order. The flags' left and right stay where
// they are (absolute), so the drawing's places do not move.
void DrawNaturalText(QPainter& p, const QRectF& rect, int flags, const QString& text);

}  // namespace tk
