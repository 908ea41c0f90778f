// Measures a full default animation run (200 ticks at 20 ms) against its
// ideal of 4.00 s, on Qt's offscreen platform with the real timer, under a
// real event loop that ends when the animation stops; prints the CPU time
// the run cost beside its wall time.
// Usage: animation_timing [runs]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/application.h"
#include "window/program.h"

namespace {

// User and system CPU time of this process, seconds.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  tk::TApplication application(argc, argv);
  mars::TForm1* form = mars::StartProgram(application);
  form->show();
  QApplication::processEvents();

  // The program's own tick, then a look whether it stopped the animation.
  QEventLoop loop;
  const tk::TNotifyEvent tick = form->Timer1->OnTimer;
  form->Timer1->OnTimer = [&](QObject* sender) {
    tick(sender);
    if (!form->Timer1->Enabled()) loop.quit();
  };

  const double ideal = 200 * 20 / 1000.0;
  double worst = 0;
  for (int run = 1; run <= runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    const double cpu_before = CpuSeconds();
    form->BitBtn2->click();
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpu_before;
    const double off = (seconds / ideal - 1) * 100;
    worst = std::max(worst, std::abs(off));
    std::printf("run %d: %.3f s for 200 ticks (ideal %.2f s, %+.2f%%), CPU %.3f s\n", run, seconds,
                ideal, off, cpu);
  }
  std::printf("worst deviation: %.2f%%\n", worst);
  return 0;
}
