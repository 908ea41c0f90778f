// Start-up: the parameter record gets its defaults, each shown in its edit
// and pushed into the slider, the chart's axes or the timer, one row after
// the other (see ParamRows).
#include "window/form1.h"

namespace mars {

void TForm1::FormCreate(QObject*) {
  TOrbitParams& p = OrbitParams;
  DerivePi(p);
  for (const TParamRow& row : ParamRows()) {
    if (row.field->kind == TFieldKind::kDerived) {
      DeriveMarsRate(p);
      ShowField(row);
    } else if (row.start_up_shows_first) {
      SetDefault(p, *row.field);
      ShowField(row);
      ApplyField(row);
    } else {
      SetDefault(p, *row.field);
      ApplyField(row);
      ShowField(row);
    }
  }
}

}  // namespace mars
