// Start-up: the parameter record gets its defaults, each shown in its edit
// and pushed into the slider, the chart's axes or the timer, one row after
// the other (see ParamRows).
#include "window/form1.h"

namespace mars {

void TForm1::FormCreate(QObject*) {
  DerivePi(OrbitParams);
  TChangeWalk walk = TChangeWalk::StartUp(OrbitParams, WindowState());
  while (PerformStep(walk.Next())) {
  }
}

}  // namespace mars
