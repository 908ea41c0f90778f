// The Supervisor page: "Change" reads every parameter, one step after the
// other; the first failing step ends it and the steps before it stay done.
#include "window/edit_values.h"
#include "window/form1.h"

namespace mars {

void TForm1::BitBtn1Click(QObject*) {
  TOrbitParams& p = OrbitParams;
  ReadReal(p.r1, Edit1);
  ReadReal(p.r2, Edit2);
  ReadReal(p.w1, Edit3);
  DeriveMarsRate(p);
  ShowReal(Edit4, p.w2);
  ReadReal(p.d2, Edit5);
  ReadReal(p.t_min, Edit6);
  ReadReal(p.t_Max, Edit7);
  ReadReal(p.t_0, Edit8);
  ReadInt(p.n_div, Edit11);
  TrackBar1->SetMax(p.n_div);
  ReadReal(p.tetay_min, Edit9);
  SetVerticalMinimum(p.tetay_min);
  ReadReal(p.tetay_Max, Edit10);
  SetVerticalMaximum(p.tetay_Max);
  ReadReal(p.tetax_min, Edit13);
  SetHorizontalMinimum(p.tetax_min);
  ReadReal(p.tetax_Max, Edit14);
  SetHorizontalMaximum(p.tetax_Max);
  ReadInt(p.delay, Edit12);
  // The interval takes the integer's 32 bits as an unsigned number.
  Timer1->SetInterval(static_cast<std::uint32_t>(p.delay));
  ReadReal(p.tetax_0, Edit15);
}

}  // namespace mars
