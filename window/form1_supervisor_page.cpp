// The Supervisor page: "Change" reads every parameter, one row after the
// other (see ParamRows); the first failing step ends it and the steps
// before it stay done.
#include "window/form1.h"

namespace mars {

void TForm1::BitBtn1Click(QObject*) {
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
