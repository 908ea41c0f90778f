#pragma once
// The orbit views beside the main window: what they show (the planets and
// the trail of the positions shown), the inset on the Chart page, and the
// same view in a window of its own, which with a real date also shows the
// path of the real Mars on the sky beside the model's.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <cstdint>
#include <optional>

#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"
#include "sky/real_sky_beside.h"
#include "window/orbit_legend.h"
#include "window/orbit_view.h"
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
  // words name it, and the real sky says its path is Mars's.
  void NamePlanet(const QString& planet);

  TOrbitView* WindowView() const { return window_view_; }
  TOrbitLegendView* Legend() const { return legend_; }
  TSkyPathView* SkyPathView() const { return sky_path_view_; }
  TSkyFacing SkyFacing() const { return sky_path_.facing; }

 signals:
  // The sky view was turned (its context menu).
  void FacingChanged(mars::TSkyFacing facing);

 private:
  void StateChanged();
  void UpdateSkyPath();
  // Moves the orbit window, about to open, beside the owner.
  void Place(QWidget* window) const;

  const TOrbitParams* params_;
  QWidget* owner_;
  QSize window_size_;
  TOrbitState state_;
  TOrbitView* inset_ = nullptr;
  QPointer<QWidget> window_;
  TOrbitView* window_view_ = nullptr;
  TOrbitLegendView* legend_ = nullptr;
  std::optional<sky::TRealSkyBeside> real_;
  TSkyPath sky_path_;
  bool sky_path_stale_ = true;
  TSkyPathView* sky_path_view_ = nullptr;
};

}  // namespace mars
