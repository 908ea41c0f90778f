// The main window's pictures and worksheet: the views' context menus, the
// keys, and printing.
#include <QDate>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

#ifdef MARS_HAVE_PRINT
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif

#include "window/form1.h"
#include "toolkit/application.h"
#include "window/view_pictures.h"

namespace mars {
namespace {

// Pictures on the worksheet: three times the views' pixels, so print is
// sharp at some 300 dots per inch.
constexpr qreal kPrintRatio = 3;

QImage PrintImage(tk::TPicture picture) {
  picture.ratio = kPrintRatio;
  return tk::PictureImage(picture);
}

}  // namespace

void TForm1::BindPictures() {
  auto print_item = [this](QMenu& menu) { AddPrintItem(menu, orbit_->Print()); };
  tk::AddPictureMenu(Chart1, [this] { return ChartPicture(Chart1); }, QStringLiteral("mars-chart"), print_item);
  tk::AddPictureMenu(OrbitView1, [this] { return OrbitPicture(OrbitView1); }, QStringLiteral("mars-orbits"),
                     print_item);
  // The chart's picture from the keyboard, wherever the focus is (the
  // views never take it).
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")), this), &QShortcut::activated, this,
          [this] { tk::Dispatch([this] { tk::CopyPicture(ChartPicture(Chart1)); }); });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), this), &QShortcut::activated, this, [this] {
    tk::Dispatch([this] { tk::AskAndSavePicture(this, ChartPicture(Chart1), QStringLiteral("mars-chart")); });
  });
}

void TForm1::BindPrint() {
#ifdef MARS_HAVE_PRINT
  if (orbit_->Print()) return;
  orbit_->SetPrint([this] { PrintWorksheet(); });
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this), &QShortcut::activated, this,
          [this] { tk::Dispatch([this] { PrintWorksheet(); }); });
#endif
}

TWorksheet TForm1::Worksheet() const {
  TWorksheet sheet;
  sheet.text = WorksheetText;
  sheet.printed = QDate::currentDate().toString(Qt::ISODate);
  sheet.moment = MomentText();
  FillWorksheetTables(sheet, OrbitParams, orbit_->RealSkyDay());
  sheet.chart = PrintImage(ChartPicture(Chart1));
  if (TOrbitView* view = orbit_->WindowView(); view != nullptr && view->isVisible()) {
    sheet.orbit = PrintImage(OrbitPicture(view, orbit_->Legend()));
  } else {
    sheet.orbit = PrintImage(OrbitPicture(OrbitView1));
  }
  if (TSkyPathView* sky = orbit_->SkyPathView(); sky != nullptr && sky->isVisible()) {
    orbit_->FinishSkyPath();  // the real paths, if still being found
    sheet.sky = PrintImage(SkyPicture(sky));
  }
  return sheet;
}

void TForm1::PrintWorksheet() {
#ifdef MARS_HAVE_PRINT
  const TWorksheet sheet = Worksheet();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintPreviewDialog preview(&printer, this);
  //: The title of the worksheet's print preview.
  preview.setWindowTitle(tr("Print worksheet"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&sheet](QPrinter* to) {
    to->setPageOrientation(QPageLayout::Portrait);
    QPainter p(to);
    PaintWorksheet(p, *to, sheet);
  });
  preview.exec();
#endif
}

#ifdef MARS_HAVE_PRINT
TWorksheetBoxes TForm1::PrintWorksheetToPdf(const QString& path, QPageSize::PageSizeId page) {
  const TWorksheet sheet = Worksheet();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(page));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter p(&printer);
  const TWorksheetBoxes boxes = PaintWorksheet(p, printer, sheet);
  p.end();
  return boxes;
}
#endif

}  // namespace mars
