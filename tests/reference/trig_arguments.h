#pragma once
// Random arguments for checking the sine, cosine and arc tangent, in thirds:
// the model's range (|x| < 8), every exponent of the format, and just above
// the tiny-argument shortcut (2^-33 <= |x| < 1); random signs. The same seed
// gives the same arguments on every platform.

#include <cstdint>
#include <vector>

namespace mars::reference {

std::vector<long double> RandomTrigArguments(long count, std::uint64_t seed);

}  // namespace mars::reference
