// Start-up: the parameter record gets its defaults, each shown in its edit
// and pushed into the slider, the chart's axes and the timer, in this order.
#include "window/edit_values.h"
#include "window/form1.h"

namespace mars {

void TForm1::FormCreate(QObject*) {
  TOrbitParams& p = OrbitParams;
  DerivePi(p);
  p.r1 = defaults::r1;
  ShowReal(Edit1, p.r1);
  p.r2 = defaults::r2;
  ShowReal(Edit2, p.r2);
  p.w1 = defaults::w1;
  ShowReal(Edit3, p.w1);
  DeriveMarsRate(p);
  ShowReal(Edit4, p.w2);
  p.d2 = defaults::d2;
  ShowReal(Edit5, p.d2);
  p.t_min = defaults::t_min;
  ShowReal(Edit6, p.t_min);
  p.t_Max = defaults::t_Max;
  ShowReal(Edit7, p.t_Max);
  p.t_0 = defaults::t_0;
  ShowReal(Edit8, p.t_0);
  p.n_div = defaults::n_div;
  ShowInt(Edit11, p.n_div);
  TrackBar1->SetMax(p.n_div);
  p.tetay_min = defaults::tetay_min;
  SetVerticalMinimum(p.tetay_min);
  ShowReal(Edit9, p.tetay_min);
  p.tetay_Max = defaults::tetay_Max;
  SetVerticalMaximum(p.tetay_Max);
  ShowReal(Edit10, p.tetay_Max);
  p.tetax_min = defaults::tetax_min;
  SetHorizontalMinimum(p.tetax_min);
  ShowReal(Edit13, p.tetax_min);
  p.tetax_Max = defaults::tetax_Max;
  SetHorizontalMaximum(p.tetax_Max);
  ShowReal(Edit14, p.tetax_Max);
  p.delay = defaults::delay;
  ShowInt(Edit12, p.delay);
  Timer1->SetInterval(static_cast<std::uint32_t>(p.delay));
  p.tetax_0 = defaults::tetax_0;
  ShowReal(Edit15, p.tetax_0);
}

}  // namespace mars
