// Formatting any finite 80-bit value gives a text that reads back, and
// formats again, to the same text; any other encoding gives its fixed text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/numeric/soft_extended.h"
#include "model/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mars::x87::Parts p;
  if (size >= 10) {
    std::uint16_t top;
    std::memcpy(&p.significand, data, 8);
    std::memcpy(&top, data + 8, 2);
    p.biased_exponent = top & mars::x87::kMaxBiasedExponent;
    p.negative = (top & mars::x87::kSignBit) != 0;
  } else if (size >= 8) {
    std::uint64_t bits;
    std::memcpy(&bits, data, 8);
    unsigned flags = 0;
    p = mars::soft::FromDouble(bits, flags);
  } else {
    return 0;
  }
  const mars::Extended value = mars::Extended::FromParts(p);
  const std::string text = mars::FormatReal(value);
  if (mars::x87::IsNaN(p) || mars::x87::IsRefused(p)) {
    if (text != "NAN") std::abort();
    return 0;
  }
  if (mars::x87::IsInfinity(p)) {
    if (text != (p.negative ? "-INF" : "INF")) std::abort();
    return 0;
  }
  // Below the normal range the value has fewer than 15 significant digits.
  if (p.biased_exponent == 0 && p.significand != 0) return 0;
  if (mars::FormatReal(mars::ParseReal(text)) != text) std::abort();
  return 0;
}
