#include "model/numeric/extended.h"

namespace mars {

double ToReal(Extended v) {
  fpu::Scope scope;  // callable on its own, e.g. right after a text was parsed
  // The x87 store rounds with the current (nearest) mode and flags overflow
  // when the rounded value does not fit.
  const double d = static_cast<double>(fpu::Opaque(v.value()));
  fpu::Opaque(static_cast<long double>(d));
  fpu::RaisePending();
  return d;
}

}  // namespace mars
