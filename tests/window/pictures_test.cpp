// The views' pictures (PNG the screen's pixels, SVG drawn in lines and
// texts, the clipboard), their context menu, and the printed worksheet as
// the PDF of the print path shows it.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#ifdef MARS_HAVE_SVG
#include <QSvgRenderer>
#endif

#include "sky/calendar.h"
#include "tests/window/form1_fixture.h"
#include "toolkit/errors.h"
#include "window/view_pictures.h"

namespace mars::testing {
namespace {

// The views with something on them: the bubble away from opposition, a
// trail on the ring, and the real sky beside the model.
class PicturesTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    for (int position = 20; position <= 70; position += 5) f->TrackBar1->SetPosition(position);
    f->ShowRealSky(sky::JulianDay(*sky::ParseDate("2027-02-19")));
    ASSERT_NE(f->SkyPathView(), nullptr);
    f->OrbitWindows()->FinishSkyPath();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->OrbitWindowView()->window()));
    f->TrackBar1->SetPosition(75);
    tk::testing::ProcessPosted();
  }

  // Each picture with what the screen shows of it: the view's grab, or for
  // the orbit window's view with its legend, the window's pixels there.
  struct Case {
    const char* name;
    std::function<tk::TPicture()> picture;
    std::function<QImage()> screen;
  };
  std::vector<Case> Cases() {
    auto grab = [](QWidget* w) { return w->grab().toImage(); };
    return {
        {"chart", [this] { return ChartPicture(f->Chart1); }, [this, grab] { return grab(f->Chart1); }},
        {"inset", [this] { return tk::PictureOf(f->OrbitView1, {}, [this](QPainter& p) { f->OrbitView1->PaintPicture(p); }); },
         [this, grab] { return grab(f->OrbitView1); }},
        {"orbit window",
         [this] { return OrbitPicture(f->OrbitWindowView(), f->OrbitWindows()->Legend()); },
         [this] {
           TOrbitView* view = f->OrbitWindowView();
           const QRect both = view->geometry().united(f->OrbitWindows()->Legend()->geometry());
           return view->window()->grab(both).toImage();
         }},
        {"sky", [this] { return SkyPicture(f->SkyPathView()); }, [this, grab] { return grab(f->SkyPathView()); }},
    };
  }
};

QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The number of pixels that differ.
int Differences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = Comparable(a), y = Comparable(b);
  int n = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) n += x.pixel(column, row) != y.pixel(column, row);
  }
  return n;
}

TEST_F(PicturesTest, ThePngHoldsTheViewsPixelsAsTheScreenShowsThem) {
  QTemporaryDir dir;
  for (const Case& c : Cases()) {
    const QString path = dir.filePath(QStringLiteral("%1.png").arg(QString::fromUtf8(c.name)));
    tk::SavePicture(path, c.picture());
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG")) << c.name;
    const QImage screen = c.screen();
    EXPECT_EQ(saved.size(), screen.size()) << c.name;
    EXPECT_EQ(Differences(saved, screen), 0) << c.name;
  }
}

TEST_F(PicturesTest, CopyPutsTheImageOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  // The chart's keys in the main window, the orbit view's in its window.
  f->OrbitWindowView()->window()->close();
  tk::testing::ProcessPosted();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Differences(QGuiApplication::clipboard()->image(), f->Chart1->grab().toImage()), 0);
  f->OpenOrbitWindow();
  QWidget* window = f->OrbitWindowView()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Differences(QGuiApplication::clipboard()->image(), Cases()[2].screen()), 0);
  EXPECT_TRUE(TakeReports().empty());
}

#ifdef MARS_HAVE_SVG
// The SVG is the views' drawing in lines and texts (no picture of the
// screen inside it), as large as the view, with the texts the view writes.
TEST_F(PicturesTest, TheSvgIsDrawnInLinesAndTextsAtTheViewsSize) {
  QTemporaryDir dir;
  const std::map<std::string, QString> expected_text = {
      {"chart", f->Chart1->Title()}, {"inset", QStringLiteral("east")}, {"orbit window", QStringLiteral("Sun")},
      {"sky", QStringLiteral("Mar 1")}};
  for (const Case& c : Cases()) {
    const tk::TPicture picture = c.picture();
    const QString path = dir.filePath(QStringLiteral("%1.svg").arg(QString::fromUtf8(c.name)));
    tk::SavePicture(path, picture);
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << c.name;
    EXPECT_EQ(renderer.viewBox().size(), picture.size) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int images = 0, shapes = 0;
    QString texts;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto name = xml.name();
      if (name == QStringLiteral("image")) ++images;
      if (name == QStringLiteral("path") || name == QStringLiteral("polyline") || name == QStringLiteral("ellipse") ||
          name == QStringLiteral("circle") || name == QStringLiteral("rect") || name == QStringLiteral("line")) {
        ++shapes;
      }
      if (name == QStringLiteral("text")) texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + '\n';
    }
    EXPECT_FALSE(xml.hasError()) << c.name << ": " << xml.errorString().toStdString();
    EXPECT_EQ(images, 0) << c.name;
    EXPECT_GT(shapes, 5) << c.name;
    EXPECT_TRUE(texts.contains(expected_text.at(c.name))) << c.name << ":\n" << texts.toStdString();
  }
}
#endif

// A right click that does not move asks the chart for its menu; a right
// drag scrolls and asks nothing.
TEST_F(PicturesTest, TheChartsMenuComesOnARightClickNotOnARightDrag) {
  QSignalSpy asked(f->Chart1, &QWidget::customContextMenuRequested);
  // The menu that opens: what it offers (and closed again). The check
  // waits in the queue while the menu runs its loop.
  QStringList offered;
  auto read_menu = [&offered] {
    QTimer::singleShot(0, [&offered] {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) return;
      for (const QAction* action : popup->actions()) {
        if (!action->isSeparator()) offered << action->text();
      }
      popup->close();
    });
  };
  const QPoint at = f->Chart1->PlotRect().center().toPoint();
  const auto ranges = f->Chart1->Ranges();
  read_menu();
  QTest::mousePress(f->Chart1, Qt::RightButton, {}, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 0)), f->Chart1->mapToGlobal(QPointF(at + QPoint(40, 0))),
                   Qt::NoButton, Qt::RightButton, {});
  QApplication::sendEvent(f->Chart1, &move);
  QTest::mouseRelease(f->Chart1, Qt::RightButton, {}, at + QPoint(40, 0));
  tk::testing::ProcessPosted();
  EXPECT_EQ(asked.count(), 0);
  EXPECT_TRUE(offered.isEmpty());
  EXPECT_NE(f->Chart1->Ranges().bottom.minimum, ranges.bottom.minimum) << "the drag scrolled";
  read_menu();
  QTest::mousePress(f->Chart1, Qt::RightButton, {}, at);
  QTest::mouseRelease(f->Chart1, Qt::RightButton, {}, at);
  EXPECT_EQ(asked.count(), 1);
  EXPECT_EQ(offered, QStringList({QStringLiteral("Save picture\u2026"), QStringLiteral("Copy picture")}));
  // In supervisor mode the worksheet can be printed from it too.
  f->ShowSupervisorPage();
  offered.clear();
  read_menu();
  QTest::mousePress(f->Chart1, Qt::RightButton, {}, at);
  QTest::mouseRelease(f->Chart1, Qt::RightButton, {}, at);
  // ... and the chart's own option of supervisor mode follows, the trace.
#ifdef MARS_HAVE_PRINT
  EXPECT_EQ(offered.size(), 4);
  EXPECT_EQ(offered.value(2), QStringLiteral("Print worksheet\u2026"));
#else
  EXPECT_EQ(offered.size(), 3);
#endif
  EXPECT_EQ(offered.value(offered.size() - 1), QStringLiteral("Keep the trace of the animation"));
}

TEST_F(PicturesTest, APictureThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("missing/chart.png"));
  EXPECT_THROW(tk::SavePicture(path, ChartPicture(f->Chart1)), tk::EInOutError);
  EXPECT_FALSE(QFile::exists(path));
}

#ifdef MARS_HAVE_PRINT
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The fraction of the pixels in `box` (fractions of the page) that are not
// white.
double Inked(const QImage& page, const QRectF& box) {
  const QRect pixels(static_cast<int>(box.left() * page.width()), static_cast<int>(box.top() * page.height()),
                     static_cast<int>(box.width() * page.width()), static_cast<int>(box.height() * page.height()));
  int inked = 0, all = 0;
  for (int y = pixels.top() + 2; y < pixels.bottom() - 2; ++y) {
    for (int x = pixels.left() + 2; x < pixels.right() - 2; ++x) {
      ++all;
      inked += qGray(page.pixel(x, y)) < 245;
    }
  }
  return all == 0 ? 0 : static_cast<double>(inked) / all;
}

// The worksheet on A4 and on Letter: one portrait page with the head, the
// parameters, the date and the loop's table in its text, and the three
// views where the sheet put them.
TEST_F(PicturesTest, TheWorksheetPrintsOnOnePortraitPageWithTheViewsAndTheTable) {
  {
    // (Poppler's tools read the PDF; where they cannot run, the ARM64 tests
    // under qemu, there is nothing to read it with.)
    QProcess probe;
    probe.start(QStringLiteral("pdfinfo"), {QStringLiteral("-v")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit) {
      GTEST_SKIP() << "pdfinfo does not run here";
    }
  }
  f->ShowSupervisorPage();
  f->WorksheetText = {QStringLiteral("Loops of Mars"), QStringLiteral("Step to the first station and sketch it.")};
  QTemporaryDir dir;
  struct Page {
    QPageSize::PageSizeId id;
    const char* size;  // as pdfinfo says it, points
  };
  for (const Page& page : {Page{QPageSize::A4, "595 x 842 pts"}, Page{QPageSize::Letter, "612 x 792 pts"}}) {
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const TWorksheetBoxes boxes = f->PrintWorksheetToPdf(pdf, page.id);
    // MARS_WORKSHEET_PDF: where to keep the A4 sheet (the README's picture).
    if (const QString keep = qEnvironmentVariable("MARS_WORKSHEET_PDF"); !keep.isEmpty() && page.id == QPageSize::A4) {
      QFile::remove(keep);
      QFile::copy(pdf, keep);
    }
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QString::fromUtf8(page.size))) << info.toStdString();
    // (The compatibility form undoes the ligatures the PDF's text has.)
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                             .normalized(QString::NormalizationForm_KC);
    for (const char* words : {"Loops of Mars", "Step to the first station and sketch it.", "Real sky from 2027-02-19",
                              "r1 = ", "n_div = ", "first station", "second station", "retrograde, days",
                              "retrograde arc", "circular model", "real sky", "Moment shown: "}) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << " in:\n" << text.toStdString();
    }
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    QImage rendered;
    ASSERT_TRUE(rendered.load(dir.filePath(QStringLiteral("page.png"))));
    EXPECT_LT(rendered.width(), rendered.height()) << "portrait";
    for (const auto& [name, box] : {std::pair{"chart", boxes.chart}, std::pair{"orbit", boxes.orbit},
                                    std::pair{"sky", boxes.sky}}) {
      EXPECT_TRUE(QRectF(0, 0, 1, 1).contains(box)) << name;
      EXPECT_GT(Inked(rendered, box), 0.3) << name;
    }
    // Beside the views the page is white, so the boxes said where they are.
    EXPECT_LT(Inked(rendered, QRectF(boxes.chart.left(), boxes.chart.bottom() + 0.003, boxes.chart.width(), 0.004)), 0.05);
  }
}
#endif

}  // namespace
}  // namespace mars::testing
