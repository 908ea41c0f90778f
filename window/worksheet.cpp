#include "window/worksheet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/orbit/param_fields.h"
#include "sky/calendar.h"

namespace mars {
namespace {

// A font `size` points high on the sheet, whose units are points.
QFont SheetFont(double size, bool bold = false) {
  QFont font = QApplication::font();
  font.setPixelSize(static_cast<int>(std::lround(size)));
  font.setBold(bold);
  return font;
}

//: Days on the worksheet's table: %1 a number of days.
QString Days(double days) { return QCoreApplication::translate("mars::Worksheet", "%1 d").arg(days, 0, 'f', 1); }

// The picture scaled to fit `box`, centred; where it went.
QRectF DrawFitted(QPainter& p, const QRectF& box, const QImage& image) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return {};
  const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(box.center());
  p.drawImage(target, image);
  p.setPen(QPen(QColor(160, 160, 160), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(target);
  return target;
}

}  // namespace

void FillWorksheetTables(TWorksheet& sheet, const TOrbitParams& params, std::optional<double> real_day) {
  sheet.parameters.clear();
  for (const TParamField& field : ParamFields()) {
    QString value = QString::fromStdString(FieldText(params, field));
    if (!field.unit.empty()) value += QLatin1Char(' ') + QString::fromStdString(UnitText(field));  // in the language
    sheet.parameters.emplace_back(QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())), value);
  }
  try {
    sheet.model = sky::ModelLoop(params);
  } catch (const std::exception&) {
    sheet.model.reset();  // parameters the model cannot evaluate near opposition: no loop to tell
  }
  sheet.real_day = real_day;
  if (real_day) {
    sheet.real = sky::RealLoop(*real_day);
  } else {
    sheet.real.reset();
  }
}

TWorksheetBoxes PaintWorksheet(QPainter& p, QPagedPaintDevice& device, const TWorksheet& sheet) {
  const double dpi = device.logicalDpiX();
  const double scale = dpi / 72.0;  // the sheet's units are points
  const QRectF paint_px = device.pageLayout().paintRectPixels(static_cast<int>(dpi));
  const QRectF full_px = device.pageLayout().fullRectPixels(static_cast<int>(dpi));
  const double width = device.width() / scale, height = device.height() / scale;
  p.save();
  p.scale(scale, scale);
  const QColor ink(0, 0, 0);
  p.setPen(ink);
  double y = 0;
  auto text = [&](const QString& words, const QFont& font, double gap_after) {
    if (words.isEmpty()) return;
    p.setFont(font);
    QRectF used;
    p.drawText(QRectF(0, y, width, height - y), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words, &used);
    y += used.height() + gap_after;
  };
  //: The worksheet's title when the lesson gives none.
  text(sheet.text.title.isEmpty() ? QCoreApplication::translate("mars::Worksheet", "Mars at opposition") : sheet.text.title, SheetFont(18, true), 6);
  text(sheet.text.task, SheetFont(11), 8);
  //: The worksheet's date line: %1 the date it is printed on.
  QString dates = QCoreApplication::translate("mars::Worksheet", "Printed %1").arg(sheet.printed);
  if (sheet.real_day) {
    //: After the printed date: %1 the real sky's date (day t_0).
    dates += QStringLiteral("   ") + QCoreApplication::translate("mars::Worksheet", "Real sky from %1").arg(QString::fromStdString(sky::DateText(*sheet.real_day)));
  }
  text(dates, SheetFont(9), 2);
  //: The worksheet's line on the moment the views show: %1 time, angle and diameter as the fields say them.
  text(QCoreApplication::translate("mars::Worksheet", "Moment shown: %1").arg(sheet.moment), SheetFont(9), 8);

  // The views, each at its own proportions: the chart across, the orbits
  // with their legend, the sky's paths across; all smaller alike where the
  // page has no room for them and the tables below.
  TWorksheetBoxes boxes;
  const double tables = 230;  // the parameters' and the loop's tables, with their heads
  const double gap = 8;
  struct Place {
    const QImage* image;
    double width;  // wanted, points
  };
  const Place places[] = {{&sheet.chart, width}, {&sheet.orbit, width * 0.75}, {&sheet.sky, width}};
  double wanted = 0;
  for (const Place& place : places) {
    if (!place.image->isNull()) wanted += place.width * place.image->height() / place.image->width() + gap;
  }
  const double shrink = std::clamp((height - y - tables) / std::max(wanted, 1.0), 0.1, 1.0);
  QRectF drawn[3];
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const QImage& image = *places[i].image;
    if (image.isNull()) continue;
    const double w = places[i].width * shrink, h = w * image.height() / image.width();
    drawn[i] = DrawFitted(p, QRectF(0, y, w, h), image);
    y += h + gap;
  }
  const QRectF chart_box = drawn[0], orbit_box = drawn[1], sky_box = drawn[2];
  y += 2;

  // The parameters, in three columns.
  p.setPen(ink);
  text(QCoreApplication::translate("mars::Worksheet", "Parameters"), SheetFont(11, true), 2);
  p.setFont(SheetFont(8.5));
  const double line = QFontMetricsF(p.font()).height() * 1.15;
  const int per_column = static_cast<int>((sheet.parameters.size() + 2) / 3);
  for (std::size_t i = 0; i < sheet.parameters.size(); ++i) {
    const int column = static_cast<int>(i) / std::max(per_column, 1), row = static_cast<int>(i) % std::max(per_column, 1);
    const auto& [name, value] = sheet.parameters[i];
    p.drawText(QPointF(column * width / 3, y + (row + 1) * line), name + QStringLiteral(" = ") + value);
  }
  y += per_column * line + 10;

  // The loop: stations and the retrograde span.
  text(QCoreApplication::translate("mars::Worksheet", "The retrograde loop"), SheetFont(11, true), 2);
  p.setFont(SheetFont(9));
  const double row = QFontMetricsF(p.font()).height() * 1.3;
  const double columns[] = {0, width * 0.38, width * 0.69};
  std::vector<std::vector<QString>> rows;
  //: Column heads of the worksheet's table: the model's figures, and the real sky's.
  rows.push_back({QString(), QCoreApplication::translate("mars::Worksheet", "circular model"), sheet.real ? QCoreApplication::translate("mars::Worksheet", "real sky") : QString()});
  const auto& m = sheet.model;
  const auto& r = sheet.real;
  const QString none = QStringLiteral("\u2013");
  auto model_days = [&](double sky::TLoopSummary::*field) { return m ? Days((*m).*field) : none; };
  auto real_date = [&](double sky::TLoopSummary::*field) {
    return r ? QString::fromStdString(sky::DateText((*r).*field)) : QString();
  };
  //: Rows of the worksheet's table.
  rows.push_back({QCoreApplication::translate("mars::Worksheet", "first station (days from opposition)"), model_days(&sky::TLoopSummary::first_station),
                  real_date(&sky::TLoopSummary::first_station)});
  rows.push_back({QCoreApplication::translate("mars::Worksheet", "second station"), model_days(&sky::TLoopSummary::second_station),
                  real_date(&sky::TLoopSummary::second_station)});
  rows.push_back({QCoreApplication::translate("mars::Worksheet", "retrograde, days"), model_days(&sky::TLoopSummary::retrograde_days),
                  r ? Days(r->retrograde_days) : QString()});
  auto degrees = [](double d) { return QCoreApplication::translate("mars::Worksheet", "%1°").arg(d, 0, 'f', 1); };
  rows.push_back({QCoreApplication::translate("mars::Worksheet", "retrograde arc"), m ? degrees(m->retrograde_arc) : none, r ? degrees(r->retrograde_arc) : QString()});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double top = y + static_cast<double>(i) * row;
    for (std::size_t c = 0; c < 3; ++c) {
      p.setFont(SheetFont(9, i == 0));
      p.drawText(QRectF(columns[c] + 2, top, width * 0.36, row), Qt::AlignLeft | Qt::AlignVCenter, rows[i][c]);
    }
    p.setPen(QPen(QColor(120, 120, 120), 0.5));
    p.drawLine(QPointF(0, top + row), QPointF(width, top + row));
    p.setPen(ink);
  }
  p.restore();

  // Where the pictures are, as fractions of the whole page.
  auto fraction = [&](const QRectF& box) {
    if (box.isNull()) return QRectF();
    const QPointF at = paint_px.topLeft() - full_px.topLeft() + box.topLeft() * scale;
    return QRectF(at.x() / full_px.width(), at.y() / full_px.height(), box.width() * scale / full_px.width(),
                  box.height() * scale / full_px.height());
  };
  boxes.chart = fraction(chart_box);
  boxes.orbit = fraction(orbit_box);
  boxes.sky = fraction(sky_box);
  return boxes;
}

}  // namespace mars
