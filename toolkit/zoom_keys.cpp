#include "toolkit/zoom_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tk {

void AddZoomShortcuts(QWidget* window, std::function<void(int direction)> step) {
  const struct {
    QKeySequence keys;
    int direction;
  } keys[] = {{QKeySequence(QKeySequence::ZoomIn), 1},
              {QKeySequence(QStringLiteral("Ctrl+=")), 1},
              {QKeySequence(QKeySequence::ZoomOut), -1},
              {QKeySequence(QStringLiteral("Ctrl+0")), 0}};
  for (const auto& k : keys) {
    QObject::connect(new QShortcut(k.keys, window), &QShortcut::activated, window,
                     [step, direction = k.direction] { step(direction); });
  }
}

}  // namespace tk
