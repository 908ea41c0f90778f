#include "toolkit/bit_btn.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/controls/caption_fit.h"

#include "toolkit/application.h"
#include "toolkit/focus_rect.h"

namespace tk {
namespace {

// The stock OK glyph: a green check mark, painted once (no icon theme to
// search at start-up).
QIcon OkGlyph() {
  static const QIcon glyph = [] {
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0x1E, 0x8C, 0x2F), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return QIcon(pixmap);
  }();
  return glyph;
}

constexpr int kFocusInset = 3;

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) Dispatch([this] { OnClick(this); });
  });
}

void TBitBtn::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  PaintFocusRect(p, this, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset));
}

void TBitBtn::SetCaption(const QString& caption) {
  setText(caption);
  Fit();
}

void TBitBtn::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::FontChange) Fit();
}

void TBitBtn::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  Fit();
}

void TBitBtn::Fit() {
  if (fitting_) return;
  fitting_ = true;
  setFont(QFont());  // the font it inherits, wholly
  const auto needed = [this] {
    return fontMetrics().horizontalAdvance(text()) + (icon().isNull() ? 0 : iconSize().width());
  };
  const int inherited = font().stretch() == QFont::AnyStretch ? 100 : font().stretch();
  constexpr int kNarrowest = static_cast<int>(mars::kNarrowestCaption * 100);  // per cent
  for (int stretch = inherited - 1; !mars::CaptionFits(needed(), width()) && stretch >= kNarrowest; --stretch) {
    QFont narrower;  // only the width is its own
    narrower.setStretch(stretch);
    setFont(narrower);
  }
  fitting_ = false;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  Default = kind == TBitBtnKind::bkOK;
  setDefault(Default);
  setIcon(Default ? OkGlyph() : QIcon());
  Fit();
}

}  // namespace tk
