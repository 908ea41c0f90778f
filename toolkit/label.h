#pragma once
// A static caption that sizes itself to its text (auto-size): its width
// follows the caption and the font, and its height grows when the text needs
// more than the designed height. It never cuts its text. Given the room it
// has (up to the next control on its row), a caption wider than that (a
// longer text, or a system that draws the letters wider) is drawn narrower,
// down to half its width at most, so it ends a pixel clear of the control.
// Right to left, it grows from its designed right edge instead (dock.h).

#include <QEvent>
#include <QLabel>
#include <algorithm>

#include "core/controls/caption_fit.h"
#include "toolkit/dock.h"

namespace tk {

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent) : QLabel(parent) {}

  void SetCaption(const QString& caption) {
    setText(caption);
    Fit();
  }

  // The room in pixels (0: unlimited).
  void SetRoom(int room) {
    room_ = room;
    Fit();
  }
  int Room() const { return room_; }

 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) Fit();
  }

 private:
  void Fit() {
    if (room_ > 0 && !fitting_) {
      fitting_ = true;
      setFont(QFont());  // the font it inherits, wholly
      const int inherited = font().stretch() == QFont::AnyStretch ? 100 : font().stretch();
      constexpr int kNarrowest = static_cast<int>(mars::kNarrowestCaption * 100);  // per cent
      for (int stretch = inherited - 1; !mars::CaptionFits(sizeHint().width(), room_) && stretch >= kNarrowest;
           --stretch) {
        QFont narrower;  // only the width is its own
        narrower.setStretch(stretch);
        setFont(narrower);
      }
      fitting_ = false;
    }
    const QSize hint = sizeHint();
    resize(hint.width(), std::max(height(), hint.height()));
    PlaceHorizontally(this);  // right to left, its right edge stays
  }

  int room_ = 0;
  bool fitting_ = false;
};

}  // namespace tk
