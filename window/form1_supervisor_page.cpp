// The Supervisor page: "Change" reads every parameter, one row after the
// other (see ParamRows); the first failing step ends it and the steps
// before it stay done. In supervisor mode also the planet presets and the
// export of the series.
#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <algorithm>
#include <cstdint>

#include "model/errors.h"
#include "model/orbit/planet_presets.h"
#include "model/orbit/series_table.h"
#include "sky/calendar.h"
#include "toolkit/errors.h"
#include "toolkit/save_file.h"
#include "window/form1.h"

namespace mars {

void TForm1::BitBtn1Click(QObject*) {
  RestartOrbit(true);
  TChangeWalk walk(OrbitParams, WindowState(), [this](const TParamRow& row) { return EditOf(row)->Text(); });
  while (PerformStep(walk.Next())) {
  }
}

}  // namespace mars

namespace mars {

void TForm1::ComboBox1Change(QObject*) {
  const TPlanetPreset* preset = FindPlanetPreset(ComboBox1->currentText().toStdString());
  if (preset == nullptr) return;
  TOrbitParams shown = OrbitParams;
  FillPreset(*preset, shown);
  for (const TParamRow& row : ParamRows()) {
    if (PresetSets(*row.field)) EditOf(row)->SetText(FieldText(shown, *row.field));
  }
}

void TForm1::ComboBox2Change(QObject*) { Edit19->SetText(ComboBox2->currentText().toStdString()); }

void TForm1::BitBtn4Click(QObject*) {
  const sky::TDateReading reading = sky::ReadRealDate(Edit19->Text(), sky::Today());
  if (!reading.julian_day) throw EConvertError(reading.error);
  ShowRealSky(*reading.julian_day);
}

void TForm1::BitBtn3Click(QObject*) {
  //: title of the file dialog of "Export…" on the Supervisor page
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Export the series"),
                                   //: the file name the export proposes (keep .csv; letters, digits and - only)
                                   tr("mars-series.csv"),
                                   //: the file dialog's filter: keep "(*.csv)"
                                   tr("CSV files (*.csv)"));
  if (!path.isEmpty()) ExportSeries(path);
}

void TForm1::ExportSeries(const QString& path) {
  // The export's own copy of the parameters: the window goes on while it
  // runs, a part of the rows at a time.
  const TOrbitParams params = OrbitParams;
  const std::int64_t rows = SeriesRowCount(params);
  constexpr std::int64_t kPartRows = 2000;
  constexpr int kSteps = 1000;
  //: the export's progress dialog, above its bar (about 40 characters)
  QProgressDialog progress(tr("Exporting the series…"),
                           //: the export's progress dialog's button, about 75 px at 8 pt
                           tr("Cancel"), 0, kSteps, this);
  progress.setObjectName(QStringLiteral("ExportProgress"));
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(500);
  progress.setValue(0);
  bool cancelled = false;
  try {
    tk::SaveTextFile(path, [&](const tk::TextSink& sink) {
      std::int64_t first = 0;
      do {
        if (!WriteSeriesPart(params, first, kPartRows, sink)) return false;
        first += kPartRows;
        progress.setValue(static_cast<int>(std::min(first, rows) * kSteps / std::max<std::int64_t>(rows, 1)));
        // Until the dialog shows, and with it its modality, the user's input
        // waits: no second export, no closing the window halfway.
        QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                             : QEventLoop::ExcludeUserInputEvents);
        if (progress.wasCanceled()) {
          cancelled = true;
          return false;
        }
      } while (first < rows);
      return true;
    });
  } catch (const tk::EInOutError&) {
    if (!cancelled) throw;  // cancelled: the file stays as it was, and that is all
  }
}

}  // namespace mars
