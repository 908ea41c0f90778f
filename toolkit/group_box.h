#pragma once
// A framed group of controls with a caption.

#include <QGroupBox>

namespace tk {

class TGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit TGroupBox(QWidget* parent) : QGroupBox(parent) {}
};

}  // namespace tk
