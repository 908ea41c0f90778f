// Our integer extended arithmetic against the x87 on raw bytes: an
// operation and two 80-bit encodings of any kind; any difference in the
// result's bits or in the invalid, zero-divide and overflow flags stops the
// run.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tests/reference/x87_oracle.h"

namespace {

mars::x87::Parts PartsOf(const std::uint8_t* bytes) {
  mars::x87::Parts p;
  std::memcpy(&p.significand, bytes, 8);
  std::uint16_t top;
  std::memcpy(&top, bytes + 8, 2);
  p.biased_exponent = top & mars::x87::kMaxBiasedExponent;
  p.negative = (top & mars::x87::kSignBit) != 0;
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return 0;
  const auto op = static_cast<mars::testing::TOp>(data[0] % 4);
  const mars::x87::Parts a = PartsOf(data + 1), b = PartsOf(data + 11);
  if (!mars::testing::SameAnswer(mars::testing::X87(op, a, b), mars::testing::Soft(op, a, b))) __builtin_trap();
  return 0;
}
