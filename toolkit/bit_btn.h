#pragma once
// A push button with a stock glyph. The OK kind shows the stock OK glyph and
// makes the button a default button (see TForm for Enter).

#include <QPushButton>

#include "toolkit/notify_event.h"

namespace tk {

enum class TBitBtnKind { bkCustom, bkOK };

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent);

  void SetKind(TBitBtnKind kind);
  bool Default = false;

  // Runs guarded when the user clicks the button (mouse, Space, Enter).
  TNotifyEvent OnClick;

 protected:
  // The button as the style draws it, with the style's focus rectangle
  // inside it while it has the focus (the style alone shows none until the
  // keyboard was used, and draws default and focused buttons alike).
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tk
