#pragma once
// The printed worksheet: a title and a task, the three views at the moment
// shown, the parameters and the date, and a table of the stations and the
// retrograde span (the model's, and the real sky's when it is shown), on
// one portrait page of any size (A4, Letter).

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "model/orbit/orbit_params.h"
#include "sky/loop_summary.h"

class QPagedPaintDevice;
class QPainter;

namespace mars {

// What a worksheet's head says (a lesson fills it in; empty: the program's
// name as its title and no task).
struct TWorksheetText {
  QString title;
  QString task;
};

struct TWorksheet {
  TWorksheetText text;
  QString printed;  // the date it is printed on
  QString moment;   // the moment shown, as the fields say it
  std::vector<std::pair<QString, QString>> parameters;  // "r1", "149600 thousand km"
  std::optional<sky::TLoopSummary> model;  // null: the model has no loop here
  std::optional<sky::TLoopSummary> real;   // with the real sky
  std::optional<double> real_day;          // the real sky's day t_0 (Julian day)
  QImage chart, orbit, sky;                 // sky: null without the real sky
};

// The sheet's parts filled from the parameters and the real sky's day.
void FillWorksheetTables(TWorksheet& sheet, const TOrbitParams& params, std::optional<double> real_day);

// Where the pictures went, in fractions of the page (for tests).
struct TWorksheetBoxes {
  QRectF chart, orbit, sky;
};

// Paints the sheet onto the printer's first page; `p` is active on it.
TWorksheetBoxes PaintWorksheet(QPainter& p, QPagedPaintDevice& device, const TWorksheet& sheet);

}  // namespace mars
