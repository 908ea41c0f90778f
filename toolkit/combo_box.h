#pragma once
// A drop-down list of texts; OnChange runs, guarded, when the user picks an
// item.

#include <QComboBox>

#include "toolkit/notify_event.h"

namespace tk {

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent);

  TNotifyEvent OnChange;
};

}  // namespace tk
