#pragma once
// The pictures of the three views (the chart, the orbit view with its
// legend beside it, the real sky's paths), drawn by the views' own paint
// code, for Save picture, Copy and the worksheet.

#include <functional>

#include "toolkit/chart/chart.h"
#include "toolkit/picture.h"
#include "window/orbit_legend.h"
#include "window/orbit_view.h"
#include "window/sky_path_view.h"

class QMenu;

namespace mars {

tk::TPicture ChartPicture(const tk::TChart* chart);
// The view with `legend` beside it (as in the orbit window), or, without
// one, with a legend of the view's frame and planet at its own width.
tk::TPicture OrbitPicture(const TOrbitView* view, const TOrbitLegendView* legend = nullptr);
tk::TPicture SkyPicture(const TSkyPathView* view);

// "Print worksheet…" (Ctrl+P) at the end of a view's context menu, when
// there is a worksheet to print (`print` not empty).
void AddPrintItem(QMenu& menu, const std::function<void()>& print);

}  // namespace mars
