#include "toolkit/bit_btn.h"

#include <QStyle>

#include "toolkit/application.h"

namespace tk {

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  Default = kind == TBitBtnKind::bkOK;
  setDefault(Default);
  setIcon(Default ? style()->standardIcon(QStyle::SP_DialogOkButton) : QIcon());
}

}  // namespace tk
