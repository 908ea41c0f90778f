#pragma once
// Says a short message to screen readers without moving the focus: a
// notification that appears to assistive technology each time it is given
// a message, and to nobody else (it has no size, draws nothing and takes no
// focus). Readers present a notification when it shows, whatever has the
// focus.
//
// It appears when control returns to the event loop: after the events of
// the change it speaks of, and only the last of several messages given in
// one turn.

#include <QBasicTimer>
#include <QString>
#include <QWidget>

namespace tk {

class TAnnouncer : public QWidget {
  Q_OBJECT

 public:
  explicit TAnnouncer(QWidget* parent);
  // Shows the message to assistive technology at the event loop's next
  // turn; an empty one is not said. A second message before then replaces
  // the first.
  void Announce(const QString& text);
  // The message given last.
  const QString& Text() const { return text_; }
  // Whether a message waits for its moment.
  bool Pending() const { return delay_.isActive(); }
  // Shows the waiting message now.
  void Flush();

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  QString text_;
  QBasicTimer delay_;
};

}  // namespace tk
