#include "toolkit/natural_text.h"

#include <QPainter>

namespace tk {

void DrawNaturalText(QPainter& p, const QRectF& rect, int flags, const QString& text) {
  if (!text.isRightToLeft()) {
    p.drawText(rect, flags, text);
    return;
  }
  const Qt::LayoutDirection drawing = p.layoutDirection();
  p.setLayoutDirection(Qt::RightToLeft);
  p.drawText(rect, flags | Qt::AlignAbsolute, text);
  p.setLayoutDirection(drawing);
}

}  // namespace tk
