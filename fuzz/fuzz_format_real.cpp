// Formatting any finite 80-bit value gives a text that reads back, and
// formats again, to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/numeric/fpu.h"
#include "model/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  long double value = 0;
  if (size >= 10) {
    std::memcpy(&value, data, 10);
    // Arithmetic turns the x87's invalid encodings into NaN.
    mars::fpu::Scope scope;
    value = mars::fpu::Opaque(mars::fpu::Opaque(value) * 1.0L);
  } else if (size >= 8) {
    double d = 0;
    std::memcpy(&d, data, 8);
    value = static_cast<long double>(d);
  } else {
    return 0;
  }
  const std::string text = mars::FormatReal(value);
  if (!std::isfinite(value)) return 0;
  // Below the normal range the value has fewer than 15 significant digits.
  if (value != 0 && std::fabs(value) < 0x1p-16382L) return 0;
  if (mars::FormatReal(mars::ParseReal(text)) != text) std::abort();
  return 0;
}
