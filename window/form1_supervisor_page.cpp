// The Supervisor page: "Change" reads every parameter, one row after the
// other (see ParamRows); the first failing step ends it and the steps
// before it stay done. In supervisor mode also the planet presets and the
// export of the series.
#include <QFileDialog>

#include "model/errors.h"
#include "model/orbit/planet_presets.h"
#include "model/orbit/series_table.h"
#include "sky/calendar.h"
#include "toolkit/save_file.h"
#include "window/form1.h"

namespace mars {

void TForm1::BitBtn1Click(QObject*) {
  RestartOrbit(true);
  TOrbitParams& p = OrbitParams;
  for (const TParamRow& row : ParamRows()) {
    if (row.field->kind == TFieldKind::kDerived) {
      DeriveMarsRate(p);
      ShowField(row);
    } else {
      ReadField(p, *row.field, EditOf(row)->Text());
      ApplyField(row);
    }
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
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export the series"),
                                                    QStringLiteral("mars-series.csv"),
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!path.isEmpty()) ExportSeries(path);
}

void TForm1::ExportSeries(const QString& path) {
  tk::SaveTextFile(path, [](const tk::TextSink& sink) { return WriteSeriesTable(OrbitParams, sink); });
}

}  // namespace mars
