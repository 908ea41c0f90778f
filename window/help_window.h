#pragma once
// The help window: why the loop happens, what the numbers mean and what the
// model leaves out, illustrated with the orbit view's own drawings of the
// built-in model. A window of its own beside the main one; the text follows
// the system's font, grows and shrinks with Ctrl+Plus and Ctrl+Minus, and
// is read by screen readers as plain text.

#include <QImage>
#include <QWidget>

class QTextBrowser;

namespace mars {

enum class TOrbitFrame;

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner);
  QTextBrowser* Browser() const { return browser_; }

 protected:
  void changeEvent(QEvent* event) override;  // a new language: the help in it
 signals:
  // A link to one of the lessons that come with the program ("lesson:NAME",
  // the resource :/lessons/NAME.mars) was followed.
  void LessonRequested(const QString& name);

 private:
  void SetTexts();
  QTextBrowser* browser_;
};

// The orbit view of the built-in model at its second station, with the
// trail from the span's start, `size` in device-independent pixels.
QImage OrbitIllustration(TOrbitFrame frame, QSize size, qreal device_pixel_ratio, const QFont& font);

}  // namespace mars
