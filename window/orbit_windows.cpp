#include "window/orbit_windows.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "sky/real_mars.h"
#include "sky/star_catalogue.h"
#include "toolkit/window_place.h"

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
    const sky::TRealMars now = real_->At(r.time);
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
  const TSkyFacing facing = sky_path_.facing;
  sky_path_ = TSkyPath{};
  sky_path_.planet = state_.planet;
  sky_path_.facing = facing;
  // The stars precessed to the view's date once, their longitudes counted
  // as the real path's: a repaint only places them.
  for (const sky::TStarPlace& star : sky::StarsOfDate(real_->JulianDay())) {
    sky_path_.stars.push_back({sky::LongitudeDifference(star.longitude, real_->Longitude0()), star.latitude,
                               static_cast<double>(star.magnitude), star.name});
  }
  const sky::TSkyPaths paths = sky::SkyPaths(*params_, *real_);
  for (const sky::TSkyPoint& p : paths.model) sky_path_.model.emplace_back(p.longitude, p.latitude);
  for (const sky::TSkyPoint& p : paths.real) sky_path_.real.emplace_back(p.longitude, p.latitude);
  sky_path_.marks = sky::PathMarks(paths.real);
}

void TOrbitWindows::ShowRealSky(double julian_day) {
  real_.emplace(julian_day);
  sky_path_stale_ = true;
  Open();
}

void TOrbitWindows::NamePlanet(const QString& planet) {
  state_.planet = planet;
  sky_path_.planet = planet;
  if (legend_ != nullptr) legend_->SetPlanet(planet);
  if (sky_path_view_ != nullptr) sky_path_view_->PathChanged();
  StateChanged();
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

void TOrbitWindows::Open() {
  const bool opening = window_ == nullptr;
  if (opening) {
    auto* window = new QWidget(owner_, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Mars: the orbits"));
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
    window->resize(window_size_);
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
  if (opening) Place(window_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace mars
