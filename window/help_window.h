#pragma once
// The help window: why the loop happens, what the numbers mean and what the
// model leaves out, illustrated with the orbit view's own drawings of the
// built-in model. A window of its own beside the main one; the text follows
// the system's font, grows and shrinks with Ctrl+Plus and Ctrl+Minus, and
// is read by screen readers as plain text.

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "model/orbit/orbit_params.h"

class QTextBrowser;

namespace mars {

enum class TOrbitFrame;

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner);
  QTextBrowser* Browser() const { return browser_; }

  // The guided activities after the help's text, their numbers from the
  // model with `params` (shown again when they change); their links ask
  // for a lesson by name ("lesson:default": "default").
  void ShowActivities(const TOrbitParams& params);

  // The text's size in steps of Ctrl+Plus (negative: Ctrl+Minus) from its
  // own; Ctrl and the wheel count too.
  int TextSize() const;
  void SetTextSize(int steps);

 signals:
  void TextSizeChanged(int steps);
  // A link to one of the lessons that come with the program ("lesson:NAME",
  // the resource :/lessons/NAME.mars) was followed.
  void LessonRequested(const QString& name);

 protected:
  void changeEvent(QEvent* event) override;  // a new language: the help in it
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetTexts();
  QTextBrowser* browser_;
  QString help_html_;
  double designed_point_size_;
  int text_size_ = 0;
  std::optional<TOrbitParams> activities_params_;  // the parameters the activities were shown for
};

// The activities' page for `params`, each number in its place (a dash for
// each where the parameters give no loop).
QString ActivitiesHtml(const TOrbitParams& params);

// The orbit view of the built-in model at its second station, with the
// trail from the span's start, `size` in device-independent pixels.
QImage OrbitIllustration(TOrbitFrame frame, QSize size, qreal device_pixel_ratio, const QFont& font);

}  // namespace mars
