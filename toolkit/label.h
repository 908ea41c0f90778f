#pragma once
// A static caption that sizes itself to its text (auto-size): its width
// follows the caption and the font, and its height grows when the text needs
// more than the designed height. It never cuts its text.

#include <QEvent>
#include <QLabel>
#include <algorithm>

namespace tk {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent) : QLabel(parent) {}

  void SetCaption(const QString& caption) {
    setText(caption);
    Fit();
  }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
  }

 private:
  void Fit() {
    const QSize hint = sizeHint();
    resize(hint.width(), std::max(height(), hint.height()));
  }
};

}  // namespace tk
