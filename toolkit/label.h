#pragma once
// A static caption.

#include <QLabel>

namespace tk {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent) : QLabel(parent) {}
};

}  // namespace tk
