// One animation tick end to end (timer handler, change handler, model,
// series, three texts, chart repaint), and one chart repaint alone, on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <climits>

#include "sky/calendar.h"
#include "sky/real_sky_beside.h"
#include "sky/star_catalogue.h"
#include "toolkit/application.h"
#include "toolkit/error_box.h"
#include "window/program.h"
#include "window/sky_path_view.h"

namespace {

mars::TForm1* g_form = nullptr;

void BM_AnimationTick(benchmark::State& state) {
  // As the program runs it: ticks from 1 to 200, then "Animate" again (the
  // rewind and the trail's restart count as a tick).
  mars::TForm1& f = *g_form;
  f.TrackBar1->SetMax(200);
  f.BitBtn2Click(f.BitBtn2);
  for (auto _ : state) {
    if (f.TrackBar1->Position() == f.TrackBar1->Max()) {
      f.BitBtn2Click(f.BitBtn2);
    } else {
      f.Timer1Timer(f.Timer1);
    }
    // The window repaints what changed (slider, texts, chart, orbit view) in one pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  f.Timer1->SetEnabled(false);
}
BENCHMARK(BM_AnimationTick);

void BM_TickWithoutPaint(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  f.TrackBar1->SetMax(INT_MAX);
  f.TrackBar1->SetPosition(0);
  for (auto _ : state) f.Timer1Timer(f.Timer1);
  f.TrackBar1->SetMax(200);
}
BENCHMARK(BM_TickWithoutPaint);

void BM_ChartRepaint(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  f.TrackBar1->SetPosition(64);
  for (auto _ : state) f.Chart1->repaint();
}
BENCHMARK(BM_ChartRepaint);

// The orbit inset alone, with a trail of a whole animation.
void BM_OrbitInsetRepaint(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  f.BitBtn2->click();
  f.Timer1->SetEnabled(false);
  for (int p = 1; p <= 200; ++p) f.TrackBar1->SetPosition(p);
  for (auto _ : state) f.OrbitView1->repaint();
}
BENCHMARK(BM_OrbitInsetRepaint);

void BM_EditRepaint(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  int i = 0;
  for (auto _ : state) {
    f.Edit16->SetText(std::to_string(++i % 200));
    f.Edit16->repaint();
  }
}
BENCHMARK(BM_EditRepaint);

void BM_SliderRepaint(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  f.TrackBar1->SetMax(200);
  int i = 0;
  for (auto _ : state) {
    f.TrackBar1->setValue(++i % 200);
    f.TrackBar1->repaint();
  }
}
BENCHMARK(BM_SliderRepaint);

// A Right or Left key press on the slider, as the user gives it: the step,
// the change handler (model, chart, texts) and the window's repaint, at the
// range given (200: the default; 10000: the most ticks; 2147483647: none).
void BM_SliderKeyStep(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  const int range = static_cast<int>(state.range(0));
  f.TrackBar1->SetMax(range);
  f.TrackBar1->SetPosition(range / 2);
  f.TrackBar1->setFocus();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  bool right = true;
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(f.TrackBar1, &press);
    QCoreApplication::sendPostedEvents();  // the user's notification: evaluate and show
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    right = !right;
  }
  f.TrackBar1->SetMax(200);
}
BENCHMARK(BM_SliderKeyStep)->Arg(200)->Arg(10000)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

// A megabyte pasted into a Supervisor edit, then "Change" reads it: spaces
// and a number (accepted), or digits and a letter (refused, the message
// quoting the whole text goes to the error box).
void BM_PasteMegabyteAndChange(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  const bool refused = state.range(0) != 0;
  const QString text = refused ? QString(1 << 20, u'7') + u'x' : QString(1 << 20, u' ') + u'1';
  QGuiApplication::clipboard()->setText(text);
  QString shown;
  tk::Application->SetErrorReporter([&](const QString& message, const QString&) {
    shown = tk::ErrorBoxDisplayText(message);
  });
  for (auto _ : state) {
    f.Edit15->selectAll();
    f.Edit15->paste();
    f.BitBtn1->click();
    benchmark::DoNotOptimize(shown);
  }
  tk::Application->SetErrorReporter({});
  f.Edit15->setText(QStringLiteral("0"));
  f.BitBtn1->click();
}
BENCHMARK(BM_PasteMegabyteAndChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SliderRepaintNoTicks(benchmark::State& state) {
  mars::TForm1& f = *g_form;
  f.TrackBar1->SetMax(200);
  f.TrackBar1->setTickPosition(QSlider::NoTicks);
  int i = 0;
  for (auto _ : state) {
    f.TrackBar1->setValue(++i % 200);
    f.TrackBar1->repaint();
  }
  f.TrackBar1->setTickPosition(QSlider::TicksBelow);
}
BENCHMARK(BM_SliderRepaintNoTicks);

// The real sky of 2027's opposition in a view 640 x 240: its repaint with
// the stars (Arg 1) and without (Arg 0), the difference the star layer's
// cost; the stars precessed to the view's date as the orbit window does it
// once per date.
mars::TSkyPath SkyPath2027(bool stars) {
  const double julian_day = mars::sky::JulianDay(*mars::sky::ParseDate("2027-02-19"));
  const mars::sky::TRealSkyBeside real(julian_day);
  const mars::sky::TSkyPaths paths = mars::sky::SkyPaths(mars::OrbitParams, real);
  mars::TSkyPath path;
  for (const mars::sky::TSkyPoint& p : paths.model) path.model.emplace_back(p.longitude, p.latitude);
  for (const mars::sky::TSkyPoint& p : paths.real) path.real.emplace_back(p.longitude, p.latitude);
  path.marks = mars::sky::PathMarks(paths.real);
  if (stars) {
    for (const mars::sky::TStarPlace& star : mars::sky::StarsOfDate(julian_day)) {
      path.stars.push_back({mars::sky::LongitudeDifference(star.longitude, real.Longitude0()), star.latitude,
                            static_cast<double>(star.magnitude), star.name});
    }
    path.constellation = "Leo";
  }
  return path;
}

void BM_SkyViewRepaint(benchmark::State& state) {
  const mars::TSkyPath path = SkyPath2027(state.range(0) != 0);
  mars::TSkyPathView view(nullptr, &path);
  view.resize(640, 240);
  view.show();
  QApplication::processEvents();
  for (auto _ : state) view.repaint();
}
BENCHMARK(BM_SkyViewRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StarsOfDate(benchmark::State& state) {
  double julian_day = 2461455.5;
  for (auto _ : state) benchmark::DoNotOptimize(mars::sky::StarsOfDate(julian_day += 1));
}
BENCHMARK(BM_StarsOfDate)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tk::TApplication application(argc, argv);
  g_form = mars::StartProgram(application);
  g_form->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
