/*
 * Holds one pending message and replays it to assistive technology as a hide, a name change and a
 * show. Announce stores the text and starts a zero-length timer, timerEvent hands its tick to
 * Flush, and the accessible object reads the text back through Text() when asked for its name.
 */
#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimerEvent>

namespace tk {
namespace {

// The announcer as a notification whose name is the message.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(TAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const TAnnouncer*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = false;
    return s;
  }
};

QAccessibleInterface* AnnouncerAccessibility(const QString& key, QObject* object) {
  if (key == QLatin1String("tk::TAnnouncer")) return new AnnouncerAccessible(static_cast<TAnnouncer*>(object));
  return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerAccessibility);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void TAnnouncer::Announce(const QString& text) {
  if (text.isEmpty()) return;
  text_ = text;
  // Starting a running QBasicTimer restarts it, so two calls in one turn leave one tick, which
  // finds the second text.
  delay_.start(0, this);
}

void TAnnouncer::Flush() {
  if (!delay_.isActive()) return;
  // A QBasicTimer repeats until it is stopped; left running, it would hide and show the widget
  // again and again.
  delay_.stop();
  // Readers speak a notification as it appears: hidden and shown again, it
  // appears anew with each message.
  hide();
  QAccessibleEvent name_changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name_changed);
  show();
}

void TAnnouncer::timerEvent(QTimerEvent* event) {
  if (event->timerId() == delay_.timerId()) Flush();
}

}  // namespace tk
