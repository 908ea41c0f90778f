#pragma once
// A framed group of controls with a caption. Its controls keep their
// designed places as its width changes (mirrored right to left: see dock.h).

#include <QGroupBox>

#include "toolkit/dock.h"

namespace tk {

class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent) : QGroupBox(parent) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGroupBox::resizeEvent(event);
    ArrangeDocked(this);
  }
};

}  // namespace tk
