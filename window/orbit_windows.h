#pragma once
// The orbit views beside the main window: what they show (the planets and
// the trail of the positions shown), the inset on the Chart page, and the
// same view in a window of its own, which with a real date also shows the
// path of the real planet on the sky beside the model's.

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <functional>
#include <utility>
#include <optional>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "sky/real_sky_beside.h"
#include "window/orbit_legend.h"
#include "window/orbit_view.h"
#include "window/settings.h"
#include "window/sky_path_view.h"

namespace mars {

class TOrbitWindows : public QObject {
  Q_OBJECT

 public:
  // `params`: the parameters the positions are evaluated with; `owner`: the
  // window the orbit window belongs to; `window_size`: its first size.
  TOrbitWindows(const TOrbitParams* params, QWidget* owner, QSize window_size);

  // The inset, a child of `parent`, following the same positions.
  TOrbitView* CreateInset(QWidget* parent);

  // Every view follows each position shown (`position` on the slider).
  void Show(const TApparentPosition& r, std::int64_t position);
  // The trail starts again ("Animate", "Change"); the sky paths are drawn
  // anew when the parameters changed.
  void Restart(bool parameters_changed);
  // The orbit window, opened (beside the owner where the screen has room,
  // else where it covers least of it) or brought to the front.
  void Open();
  // The real sky beside the model, day t_0 on the Julian day given: the
  // orbit window opens with both paths.
  void ShowRealSky(double julian_day);
  // The parameters were applied for `planet`: the legend and the views'
  // words name it, and the real sky shows its path (Mars's, saying so, for
  // a planet without a real sky of its own).
  void NamePlanet(const QString& planet);
  // Whose real path the real sky shows for the planet named.
  sky::TPlanet RealPlanet() const;

  // The real sky's paths are found in a worker thread (some 100 to 250 ms
  // of the planetary theory for 201 rows) and drawn when they come; the
  // window meanwhile answers, its current moment shown at once. This waits
  // for them and draws them now (a test's, or a picture's, steady state).
  void FinishSkyPath();
  bool SkyPathPending() const { return sky_worker_ != nullptr; }

  // Whether the real sky is beside the model.
  bool RealSkyShown() const { return real_.has_value(); }
  // The view zoom (per cent): the orbit window's size times it, kept
  // within the screen's available area; its keys there step the zoom.
  void SetZoom(int percent);
  std::function<void(int direction)> OnZoomStep;

  // From now on the orbit window opens where `settings` last had it and in
  // its frame, and they are remembered when the user changes them (null:
  // nothing remembered).
  void Remember(TRememberedSettings* settings) { settings_ = settings; }

  // With the real sky shown: the Julian day of a model time (days from
  // opposition).
  std::optional<double> RealJulianDay(double model_time) const;

  // What "Print worksheet…" does (empty: no such item): in the views'
  // context menus and on Ctrl+P in the orbit window.
  void SetPrint(std::function<void()> print) { print_ = std::move(print); }
  const std::function<void()>& Print() const { return print_; }
  // The real sky's day t_0 (a Julian day), once it is shown.
  std::optional<double> RealSkyDay() const {
    return real_ ? std::optional<double>(real_->JulianDay()) : std::nullopt;
  }

  TOrbitView* WindowView() const { return window_view_; }
  TOrbitLegendView* Legend() const { return legend_; }
  TSkyPathView* SkyPathView() const { return sky_path_view_; }
  TSkyFacing SkyFacing() const { return sky_path_.facing; }

 signals:
  // The sky view was turned (its context menu).
  void FacingChanged(mars::TSkyFacing facing);

 private:
  void StateChanged();
  // Starts finding the paths anew when the parameters or the date changed.
  void UpdateSkyPath();
  struct TFoundSkyPath {
    sky::TSkyPaths paths;
    std::vector<sky::TPathMark> marks;
    std::vector<TSkyStarIn> stars;  // of the view's date
  };
  void ApplySkyPath(const TFoundSkyPath& found);
  // The orbit window's title, and the sky path's marks, in a new language.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Moves the orbit window, about to open, beside the owner.
  void Place(QWidget* window) const;

  const TOrbitParams* params_;
  QWidget* owner_;
  QSize window_size_;
  QSize designed_size_;  // the window at 100 %: its size, grown for a taller legend
  int zoom_ = 100;
  TRememberedSettings* settings_ = nullptr;
  QPoint opened_at_;  // where the orbit window was put as it opened
  QSize ZoomedSize() const;
  TOrbitState state_;
  TOrbitView* inset_ = nullptr;
  QPointer<QWidget> window_;
  TOrbitView* window_view_ = nullptr;
  TOrbitLegendView* legend_ = nullptr;
  std::optional<sky::TRealSkyBeside> real_;
  TSkyPath sky_path_;
  bool sky_path_stale_ = true;
  std::vector<sky::TSkyPoint> sky_real_points_;  // the real path drawn, for its marks in a new language
  QFutureWatcher<TFoundSkyPath>* sky_worker_ = nullptr;  // the search under way (a child)
  TSkyPathView* sky_path_view_ = nullptr;
  std::function<void()> print_;
};

}  // namespace mars
