#include "toolkit/dock.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tk {
namespace {
constexpr const char* kAlignProperty = "tkAlign";
// The designed top when the control was docked: docked controls stack in the
// order of their designed positions, whatever docking has made of them since.
constexpr const char* kDockKeyProperty = "tkDockKey";
// The designed left edge of a control that is not docked.
constexpr const char* kLeftProperty = "tkDesignedLeft";

int DockKey(const QWidget* w) { return w->property(kDockKeyProperty).toInt(); }
}  // namespace

void SetAlign(QWidget* control, TAlign align) {
  control->setProperty(kAlignProperty, static_cast<int>(align));
  control->setProperty(kDockKeyProperty, control->y());
  if (control->parentWidget() != nullptr) ArrangeDocked(control->parentWidget());
}

TAlign Align(const QWidget* control) {
  const QVariant v = control->property(kAlignProperty);
  return v.isValid() ? static_cast<TAlign>(v.toInt()) : TAlign::alNone;
}

void ArrangeDocked(QWidget* parent) {
  std::vector<QWidget*> top, bottom, client;
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr || w->isWindow()) continue;
    switch (Align(w)) {
      case TAlign::alTop: top.push_back(w); break;
      case TAlign::alBottom: bottom.push_back(w); break;
      case TAlign::alClient: client.push_back(w); break;
      case TAlign::alNone: PlaceHorizontally(w); break;
    }
  }
  // Top: the one designed highest first. Bottom: the one designed lowest
  // first, so it sits at the very bottom.
  std::stable_sort(top.begin(), top.end(),
                   [](QWidget* a, QWidget* b) { return DockKey(a) < DockKey(b); });
  std::stable_sort(bottom.begin(), bottom.end(),
                   [](QWidget* a, QWidget* b) { return DockKey(a) > DockKey(b); });

  QRect area = parent->contentsRect();
  for (QWidget* w : top) {
    w->setGeometry(area.left(), area.top(), area.width(), w->height());
    area.setTop(area.top() + w->height());
  }
  for (QWidget* w : bottom) {
    w->setGeometry(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height());
    area.setBottom(area.bottom() - w->height());
  }
  for (QWidget* w : client) w->setGeometry(area);
}

void SetDesignedLeft(QWidget* control, int left) {
  control->setProperty(kLeftProperty, left);
  PlaceHorizontally(control);
}

void PlaceHorizontally(QWidget* control) {
  const QVariant left = control->property(kLeftProperty);
  const QWidget* parent = control->parentWidget();
  if (!left.isValid() || parent == nullptr) return;
  const int x = parent->layoutDirection() == Qt::RightToLeft ? parent->width() - left.toInt() - control->width()
                                                              : left.toInt();
  if (x != control->x()) control->move(x, control->y());
}

}  // namespace tk
