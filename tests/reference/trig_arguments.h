#pragma once
// Random arguments for checking the sine, cosine and arc tangent, in thirds:
// the model's range (|x| < 8), every exponent of the format, and just above
// the tiny-argument shortcut (2^-33 <= |x| < 1); random signs. The same seed
// gives the same arguments on every platform.

#include <cstdint>
#include <vector>

#include "model/numeric/x87_format.h"

namespace mars::reference {

std::vector<x87::Parts> RandomTrigArguments(long count, std::uint64_t seed);

}  // namespace mars::reference
