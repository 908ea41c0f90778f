#include "toolkit/combo_box.h"

#include "toolkit/application.h"

namespace tk {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QComboBox::activated, this, [this](int) {
    if (OnChange) Dispatch([this] { OnChange(this); });
  });
}

}  // namespace tk
