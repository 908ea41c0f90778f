#include "toolkit/focus_rect.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace tk {

void PaintFocusRect(QPainter& painter, const QWidget* widget, const QRect& rect) {
  QStyleOptionFocusRect option;
  option.initFrom(widget);
  option.rect = rect;
  // Shown from the start, not only once the keyboard has moved the focus:
  // the focused tab at start-up is where the arrow keys go.
  option.state |= QStyle::State_KeyboardFocusChange;
  option.backgroundColor = widget->palette().color(widget->backgroundRole());
  widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
}

}  // namespace tk
