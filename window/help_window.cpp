#include "window/help_window.h"

#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "core/help_pictures.h"
#include "core/help_text.h"
#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "sky/activity_numbers.h"
#include "window/orbit_view.h"

namespace mars {

QImage OrbitIllustration(TOrbitFrame frame, QSize size, qreal device_pixel_ratio, const QFont& font) {
  TOrbitParams params;
  ResetToDefaults(params);
  TOrbitState state;
  for (std::int32_t position = 0; position <= kHelpPicturesLastPosition; ++position) {
    state.Add(params, EvaluatePosition(params, position), position);
  }
  TOrbitView view(nullptr, &state);
  view.setFont(font);
  if (frame != view.Frame()) view.ToggleFrame();
  view.resize(size);
  QImage image(size * device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(device_pixel_ratio);
  image.fill(Qt::transparent);
  view.render(&image);
  return image;
}

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QLatin1String("lesson")) emit LessonRequested(url.path());
  });
  browser_->document()->setDocumentMargin(fontMetrics().height());
  designed_point_size_ = browser_->font().pointSizeF();
  browser_->installEventFilter(this);
  layout->addWidget(browser_);

  const double em = fontMetrics().height();
  const QSize picture(static_cast<int>(16 * em), static_cast<int>(16 * em));
  const qreal ratio = devicePixelRatioF();
  browser_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help:orbit-sun")),
                                    OrbitIllustration(TOrbitFrame::kSun, picture, ratio, font()));
  browser_->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help:orbit-earth")),
                                    OrbitIllustration(TOrbitFrame::kEarth, picture, ratio, font()));
  SetTexts();

  // Larger and smaller text, from the keyboard as well as with Ctrl and
  // the wheel; Escape closes.
  connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, browser_, [this] { browser_->zoomIn(1); });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+=")), this), &QShortcut::activated, browser_,
          [this] { browser_->zoomIn(1); });
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, browser_, [this] { browser_->zoomOut(1); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  resize(static_cast<int>(36 * em), static_cast<int>(40 * em));
  browser_->setFocus();
}

void THelpWindow::SetTexts() {
  //: the help window's title
  setWindowTitle(tr("Mars: help"));
  //: a screen reader's name of the help window; no room limit
  setAccessibleName(tr("Help"));
  //: a screen reader's name of the help's text; no room limit
  browser_->setAccessibleName(tr("Help text"));
  help_html_ = QString::fromStdString(HelpHtml());
  if (activities_params_) {
    ShowActivities(*activities_params_);
  } else {
    browser_->setHtml(help_html_);
  }
}

void THelpWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) SetTexts();
}

QString ActivitiesHtml(const TOrbitParams& params) {
  QString filled = QString::fromStdString(HelpActivitiesHtml());
  for (const std::string& text : sky::ActivityTexts(params)) filled = filled.arg(QString::fromStdString(text));
  return filled;
}

void THelpWindow::ShowActivities(const TOrbitParams& params) {
  activities_params_ = params;
  const int scrolled = browser_->verticalScrollBar()->value();
  QString html = help_html_;
  const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
  html.insert(end < 0 ? html.size() : end, ActivitiesHtml(params));
  browser_->setHtml(html);
  browser_->verticalScrollBar()->setValue(scrolled);
}

int THelpWindow::TextSize() const { return text_size_; }

void THelpWindow::SetTextSize(int steps) {
  if (steps > text_size_) browser_->zoomIn(steps - text_size_);
  if (steps < text_size_) browser_->zoomOut(text_size_ - steps);
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == browser_ && event->type() == QEvent::FontChange) {
    const int steps = static_cast<int>(std::lround(browser_->font().pointSizeF() - designed_point_size_));
    if (steps != text_size_) {
      text_size_ = steps;
      emit TextSizeChanged(steps);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mars
