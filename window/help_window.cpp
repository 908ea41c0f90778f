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
  setWindowTitle(QStringLiteral("Mars: help"));
  setAccessibleName(QStringLiteral("Help"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setAccessibleName(QStringLiteral("Help text"));
  browser_->setOpenLinks(false);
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
  QFile file(QStringLiteral(":/help/help.html"));
  if (file.open(QIODevice::ReadOnly)) help_html_ = QString::fromUtf8(file.readAll());
  browser_->setHtml(help_html_);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (link.scheme() == QLatin1String("lesson")) emit LessonRequested(link.path());
  });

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

QString ActivitiesHtml(const TOrbitParams& params) {
  QFile file(QStringLiteral(":/help/activities.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString filled = QString::fromUtf8(file.readAll());
  for (const std::string& text : sky::ActivityTexts(params)) filled = filled.arg(QString::fromStdString(text));
  return filled;
}

void THelpWindow::ShowActivities(const TOrbitParams& params) {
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
