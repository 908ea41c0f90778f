#pragma once
// A push button with a stock glyph. The OK kind shows the stock OK glyph and
// makes the button a default button (see TForm for Enter). A caption that
// with its glyph is as wide as the button or wider (a longer language) is
// drawn narrower, down to half its width at most, as a label's is.

#include <QPushButton>

#include "toolkit/notify_event.h"

namespace tk {

enum class TBitBtnKind { bkCustom, bkOK };

class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent);

  void SetKind(TBitBtnKind kind);
  // The caption (its text), fitted to the button.
  void SetCaption(const QString& caption);
  bool Default = false;

  // Runs guarded when the user clicks the button (mouse, Space, Enter).
  TNotifyEvent OnClick;

 protected:
  // The button as the style draws it, with the style's focus rectangle
  // inside it while it has the focus (the style alone shows none until the
  // keyboard was used, and draws default and focused buttons alike).
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  bool fitting_ = false;
};

}  // namespace tk
