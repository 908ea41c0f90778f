#include "window/orbit_windows.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPromise>
#include <QThreadPool>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include <memory>

#include "toolkit/application.h"
#include "sky/real_mars.h"
#include "sky/star_catalogue.h"
#include "toolkit/picture.h"
#include "toolkit/window_place.h"
#include "toolkit/zoom_keys.h"
#include "window/view_pictures.h"

namespace mars {

TOrbitWindows::TOrbitWindows(const TOrbitParams* params, QWidget* owner, QSize window_size)
    : QObject(owner), params_(params), owner_(owner), window_size_(window_size) {}

TOrbitView* TOrbitWindows::CreateInset(QWidget* parent) {
  inset_ = new TOrbitView(parent, &state_);
  return inset_;
}


void TOrbitWindows::StateChanged() {
  if (inset_ != nullptr) inset_->StateChanged();
  if (window_view_ != nullptr) window_view_->StateChanged();
}

void TOrbitWindows::Show(const TApparentPosition& r, std::int64_t position) {
  state_.Add(*params_, r, position);
  StateChanged();
  if (sky_path_view_ != nullptr && real_) {
    UpdateSkyPath();
    const sky::TRealPlanet now = real_->At(r.time);
    sky_path_.real_now = QPointF(now.longitude, now.latitude);
    sky_path_.model_now = QPointF(r.angle, 0);
    sky_path_.constellation = std::string(
        sky::ConstellationOfDate(now.longitude + real_->Longitude0(), now.latitude, real_->JulianDayAt(r.time)));
    sky_path_view_->PathChanged();
  }
}

void TOrbitWindows::UpdateSkyPath() {
  if (!sky_path_stale_ || !real_) return;
  sky_path_stale_ = false;
  // The worker's own copies; a search under way for older ones is let go
  // (it ends by itself, its result unread).
  delete sky_worker_;
  auto promise = std::make_shared<QPromise<TFoundSkyPath>>();
  sky_worker_ = new QFutureWatcher<TFoundSkyPath>(this);
  QFutureWatcher<TFoundSkyPath>* worker = sky_worker_;
  connect(worker, &QFutureWatcherBase::finished, this, [this, worker] {
    if (worker != sky_worker_) return;
    const QFuture<TFoundSkyPath> future = worker->future();
    sky_worker_ = nullptr;
    worker->deleteLater();
    if (future.resultCount() > 0) ApplySkyPath(future.result());
  });
  worker->setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, params = *params_, real = *real_] {
    promise->start();
    TFoundSkyPath found;
    try {
      found.paths = sky::SkyPaths(params, real);
      found.marks = sky::PathMarks(found.paths.real, real.Planet());
      // The stars precessed to the view's date once, their longitudes
      // counted as the real path's: a repaint only places them.
      for (const sky::TStarPlace& star : sky::StarsOfDate(real.JulianDay())) {
        found.stars.push_back({sky::LongitudeDifference(star.longitude, real.Longitude0()), star.latitude,
                               static_cast<double>(star.magnitude), star.name});
      }
      promise->addResult(std::move(found));
    } catch (...) {
      // Nothing to draw (the paths leave out what they cannot evaluate).
    }
    promise->finish();
  });
}

void TOrbitWindows::ApplySkyPath(const TFoundSkyPath& found) {
  const std::optional<QPointF> real_now = sky_path_.real_now, model_now = sky_path_.model_now;
  const TSkyFacing facing = sky_path_.facing;
  const std::string constellation = sky_path_.constellation;
  sky_path_ = TSkyPath{};
  sky_path_.planet = state_.planet;
  sky_path_.facing = facing;
  sky_path_.constellation = constellation;
  sky_path_.stars = found.stars;
  sky_path_.real_planet = QString::fromUtf8(sky::Facts(real_->Planet()).name.data(),
                                            static_cast<qsizetype>(sky::Facts(real_->Planet()).name.size()));
  for (const sky::TSkyPoint& p : found.paths.model) sky_path_.model.emplace_back(p.longitude, p.latitude);
  for (const sky::TSkyPoint& p : found.paths.real) sky_path_.real.emplace_back(p.longitude, p.latitude);
  sky_path_.marks = found.marks;
  sky_real_points_ = found.paths.real;
  sky_path_.real_now = real_now;
  sky_path_.model_now = model_now;
  if (sky_path_view_ != nullptr) sky_path_view_->PathChanged();
}

void TOrbitWindows::FinishSkyPath() {
  UpdateSkyPath();
  if (sky_worker_ == nullptr) return;
  sky_worker_->waitForFinished();
  QFutureWatcher<TFoundSkyPath>* worker = sky_worker_;
  sky_worker_ = nullptr;
  const QFuture<TFoundSkyPath> future = worker->future();
  delete worker;
  if (future.resultCount() > 0) ApplySkyPath(future.result());
}

sky::TPlanet TOrbitWindows::RealPlanet() const {
  // A planet without a real sky of its own shows Mars's.
  return sky::FindPlanet(state_.planet.toStdString()).value_or(sky::TPlanet::kMars);
}

void TOrbitWindows::ShowRealSky(double julian_day) {
  real_.emplace(julian_day, RealPlanet());
  sky_path_stale_ = true;
  Open();
}

std::optional<double> TOrbitWindows::RealJulianDay(double model_time) const {
  if (!real_) return std::nullopt;
  return real_->JulianDayAt(model_time);
}

void TOrbitWindows::NamePlanet(const QString& planet) {
  state_.planet = planet;
  sky_path_.planet = planet;
  // The real sky follows: the same date, the planet's own path.
  if (real_ && real_->Planet() != RealPlanet()) {
    real_.emplace(real_->JulianDay(), RealPlanet());
    sky_path_stale_ = true;
    if (sky_path_view_ != nullptr) UpdateSkyPath();
  }
  if (legend_ != nullptr) legend_->SetPlanet(planet);
  if (sky_path_view_ != nullptr) sky_path_view_->PathChanged();
  StateChanged();
}

bool TOrbitWindows::eventFilter(QObject* watched, QEvent* event) {
  // Where the user moved it, as it closes.
  if (watched == window_ && event->type() == QEvent::Close && settings_ != nullptr &&
      window_->pos() != opened_at_) {
    settings_->SetOrbitPlace(window_->pos());
  }
  if (watched == window_ && event->type() == QEvent::LanguageChange) {
    window_->setWindowTitle(tr("Mars: the orbits"));
    // The path drawn keeps its points; its month and station marks are
    // written again in the new language (a search under way writes its own).
    if (real_ && !sky_real_points_.empty()) {
      sky_path_.marks = sky::PathMarks(sky_real_points_, real_->Planet());
      if (sky_path_view_ != nullptr) sky_path_view_->PathChanged();
    }
  }
  return QObject::eventFilter(watched, event);
}

void TOrbitWindows::Restart(bool parameters_changed) {
  state_.Restart();
  if (parameters_changed) sky_path_stale_ = true;
  StateChanged();
}

void TOrbitWindows::Place(QWidget* window) const {
  const QScreen* screen = owner_->screen();
  if (screen == nullptr) return;
  // Its frame as large as the main window's (it is not shown yet), its size
  // as its layout will leave it.
  const QRect owner_frame = owner_->frameGeometry();
  const QSize frame = owner_frame.size() - owner_->size();
  const QSize size = window->size().expandedTo(window->minimumSizeHint()) + frame;
  window->move(tk::PlaceBeside(size, owner_frame, screen->availableGeometry()).topLeft());
}

QSize TOrbitWindows::ZoomedSize() const {
  QSize size = (designed_size_.isValid() ? designed_size_ : window_size_) * zoom_ / 100;
  if (const QScreen* screen = owner_->screen()) {
    const QSize frame = owner_->frameGeometry().size() - owner_->size();
    size = size.boundedTo(screen->availableGeometry().size() - frame);
  }
  return size;
}

void TOrbitWindows::SetZoom(int percent) {
  if (percent == zoom_) return;
  zoom_ = percent;
  if (window_ == nullptr) return;
  window_->resize(ZoomedSize());
  if (const QScreen* screen = window_->screen()) {
    // Kept on the screen.
    const QRect available = screen->availableGeometry();
    window_->move(tk::KeepOnScreen(window_->frameGeometry(), available).topLeft());
  }
}

void TOrbitWindows::Open() {
  const bool opening = window_ == nullptr;
  if (opening) {
    auto* window = new QWidget(owner_, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    //: the orbit window's title
    window->setWindowTitle(tr("Mars: the orbits"));
    window->installEventFilter(this);  // its title follows the language
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view with its legend beside it, the legend following the frame.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    window_view_ = new TOrbitView(window, &state_);
    legend_ = new TOrbitLegendView(window);
    row->addWidget(window_view_, 1);
    row->addWidget(legend_, 0);
    legend_->SetPlanet(state_.planet);
    connect(window_view_, &TOrbitView::FrameChanged, legend_, &TOrbitLegendView::SetFrame);
    layout->addLayout(row, 3);
    // A font with a taller line (or a longer language) makes the legend
    // taller than the window's size: the window then grows in width too, so
    // the view beside the legend keeps at least nine tenths of a square.
    const QSize legend = legend_->sizeHint();
    const int height = std::max(window_size_.height(), legend.height());
    designed_size_ = QSize(std::max(window_size_.width(), legend.width() + height * 9 / 10 + 1), height);
    window->resize(ZoomedSize());
    tk::AddZoomShortcuts(window, [this](int direction) {
      if (OnZoomStep) OnZoomStep(direction);
    });
    // Its pictures: the context menu, and the keys of the main window's
    // chart for the view with its legend.
    auto print_item = [this](QMenu& menu) { AddPrintItem(menu, print_); };
    tk::AddPictureMenu(
        window_view_, [this] { return OrbitPicture(window_view_, legend_); }, QStringLiteral("mars-orbits"),
        print_item);
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")), window), &QShortcut::activated, this,
            [this] { tk::Dispatch([this] { tk::CopyPicture(OrbitPicture(window_view_, legend_)); }); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), window), &QShortcut::activated, this, [this] {
      tk::Dispatch([this] { tk::AskAndSavePicture(window_, OrbitPicture(window_view_, legend_), QStringLiteral("mars-orbits")); });
    });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), window), &QShortcut::activated, this, [this] {
      if (print_) tk::Dispatch(print_);
    });
    connect(window, &QObject::destroyed, this, [this] {
      window_view_ = nullptr;
      legend_ = nullptr;
      sky_path_view_ = nullptr;
    });
    window_ = window;
  }
  // The real sky below, once there is a date (also for a window opened
  // before), drawn for the date given last.
  if (real_) {
    UpdateSkyPath();
    if (sky_path_view_ == nullptr) {
      sky_path_view_ = new TSkyPathView(window_, &sky_path_);
      // Its pictures and the worksheet, after the views in its own menu.
      sky_path_view_->MoreMenu = [this](QMenu& menu) {
        tk::AddPictureItems(
            menu, sky_path_view_, [this] { FinishSkyPath(); return SkyPicture(sky_path_view_); },
            QStringLiteral("mars-sky"));
        AddPrintItem(menu, print_);
      };
      connect(sky_path_view_, &TSkyPathView::FacingChosen, this, [this](TSkyFacing facing) {
        sky_path_.facing = facing;
        if (sky_path_view_ != nullptr) sky_path_view_->PathChanged();
        emit FacingChanged(facing);
      });
      // The keyboard's menu keys open the view's menu (the view takes no
      // focus, so the window's focus order stays as it is).
      for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        connect(new QShortcut(keys, window_), &QShortcut::activated, sky_path_view_, [view = sky_path_view_] {
          view->OpenMenu(view->mapToGlobal(view->rect().center()));
        });
      }
      static_cast<QVBoxLayout*>(window_->layout())->addWidget(sky_path_view_, 2);
    }
    sky_path_view_->PathChanged();
  }
  if (opening) {
    Place(window_);
    if (settings_ != nullptr) {
      const std::optional<QPoint> place = settings_->OrbitPlace();
      if (place && QGuiApplication::screenAt(*place) != nullptr) window_->move(*place);
      const std::optional<TOrbitFrame> frame = settings_->OrbitFrame();
      if (frame && *frame != window_view_->Frame()) window_view_->ToggleFrame();
      connect(window_view_, &TOrbitView::FrameChanged, this, [this](TOrbitFrame changed) {
        if (settings_ != nullptr) settings_->SetOrbitFrame(changed);
      });
    }
    opened_at_ = window_->pos();
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace mars
