// Our integer extended arithmetic against the x87 on raw bytes: an
// operation (the four, the square root, the rounding to an integer, the
// store to double) and two 80-bit
// encodings of any kind; any difference in the result's bits or in the
// invalid, zero-divide and overflow flags stops the run.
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
  const mars::x87::Parts a = PartsOf(data + 1), b = PartsOf(data + 11);
  const int choice = data[0] % 7;
  if (choice < 4) {
    const auto op = static_cast<mars::testing::TOp>(choice);
    if (!mars::testing::SameAnswer(mars::testing::X87(op, a, b), mars::testing::Soft(op, a, b))) __builtin_trap();
  } else if (choice == 4) {
    unsigned flags = 0;
    const mars::x87::Parts root = mars::soft::SquareRoot(a, flags);
    if (!mars::testing::SameAnswer(mars::testing::X87SquareRoot(a), {root, flags})) __builtin_trap();
  } else if (choice == 5) {
    unsigned flags = 0;
    const mars::x87::Parts integer = mars::soft::RoundToInteger(a, flags);
    if (!mars::testing::SameAnswer(mars::testing::X87RoundToInteger(a), {integer, flags})) __builtin_trap();
  } else {
    unsigned flags = 0;
    const std::uint64_t bits = mars::soft::ToDouble(a, flags);
    const mars::testing::TStored want = mars::testing::X87ToDouble(a);
    if (want.bits != bits || want.flags != flags) __builtin_trap();
  }
  return 0;
}
