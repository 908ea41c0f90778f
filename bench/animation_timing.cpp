// Measures a full default animation run (200 ticks at 20 ms) against its
// ideal of 4.00 s, on Qt's offscreen platform with the real timer.
// Usage: animation_timing [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "model/decimal_separator.h"
#include "toolkit/application.h"
#include "window/form1.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  tk::TApplication application(argc, argv);
  application.Initialize();
  auto* form = application.CreateForm<mars::TForm1>();
  form->show();
  QApplication::processEvents();

  const double ideal = 200 * 20 / 1000.0;
  double worst = 0;
  for (int run = 1; run <= runs; ++run) {
    QElapsedTimer clock;
    clock.start();
    form->BitBtn2->click();
    while (form->Timer1->Enabled()) {
      QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double off = (seconds / ideal - 1) * 100;
    worst = std::max(worst, std::abs(off));
    std::printf("run %d: %.3f s for 200 ticks (ideal %.2f s, %+.2f%%)\n", run, seconds, ideal, off);
  }
  std::printf("worst deviation: %.2f%%\n", worst);
  return 0;
}
