#include "window/orbit_windows.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "toolkit/application.h"
#include "toolkit/picture.h"
#include "toolkit/window_place.h"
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
    const sky::TRealMars now = real_->At(r.time);
    sky_path_.real_now = QPointF(now.longitude, now.latitude);
    sky_path_.model_now = QPointF(r.angle, 0);
    sky_path_view_->PathChanged();
  }
}

void TOrbitWindows::UpdateSkyPath() {
  if (!sky_path_stale_ || !real_) return;
  sky_path_stale_ = false;
  sky_path_ = TSkyPath{};
  sky_path_.planet = state_.planet;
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
      tk::AddPictureMenu(
          sky_path_view_, [this] { return SkyPicture(sky_path_view_); }, QStringLiteral("mars-sky"),
          [this](QMenu& menu) { AddPrintItem(menu, print_); });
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
