#include "tests/reference/trig_arguments.h"

#include <random>

#include "model/numeric/soft_extended.h"

namespace mars::reference {

std::vector<x87::Parts> RandomTrigArguments(long count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<x87::Parts> xs;
  xs.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const std::uint64_t m = random() | (std::uint64_t{1} << 63);
    int e = 0;
    switch (i % 3) {
      case 0: e = static_cast<int>(random() % 10) - 7; break;
      case 1: e = static_cast<int>(random() % 32767) - 16383; break;
      default: e = static_cast<int>(random() % 33) - 33; break;
    }
    // m 2^(e - 63): biased exponent e + 16383; below the normal range it
    // is halved into a denormal, rounded to nearest as the x87 rounds it.
    x87::Parts x{m, e + x87::kExponentBias, false};
    if (x.biased_exponent == 0) {
      unsigned flags = 0;
      x = soft::Multiply({m, 1, false}, {x87::kIntegerBit, x87::kExponentBias - 1, false}, flags);
    }
    x.negative = (random() & 1) != 0;
    xs.push_back(x);
  }
  return xs;
}

}  // namespace mars::reference
