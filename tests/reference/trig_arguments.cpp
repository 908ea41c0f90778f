#include "tests/reference/trig_arguments.h"

#include <cmath>
#include <random>

namespace mars::reference {

std::vector<long double> RandomTrigArguments(long count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<long double> xs;
  xs.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const std::uint64_t m = random() | (std::uint64_t{1} << 63);
    int e = 0;
    switch (i % 3) {
      case 0: e = static_cast<int>(random() % 10) - 7; break;
      case 1: e = static_cast<int>(random() % 32767) - 16383; break;
      default: e = static_cast<int>(random() % 33) - 33; break;
    }
    const long double x = std::ldexp(static_cast<long double>(m), e - 63);
    xs.push_back(random() & 1 ? -x : x);
  }
  return xs;
}

}  // namespace mars::reference
