#include "model/numeric/round_half_even.h"

#include "model/errors.h"
#include "model/numeric/soft_extended.h"

namespace mars {

std::int64_t RoundHalfEven(const Extended& x) {
  // The rounded value is an integer, so truncating it is exact; outside
  // [-2^63, 2^63 - 1], or for an infinity or a NaN, it raises the invalid
  // flag.
  unsigned flags = 0;
  const std::int64_t r = soft::ToIntegerTruncated(soft::RoundToInteger(x.parts(), flags), flags);
  if (flags & soft::kInvalid) throw EInvalidOp();
  return r;
}

}  // namespace mars
