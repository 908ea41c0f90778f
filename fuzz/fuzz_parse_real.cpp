// Any text either reads as a finite 80-bit value or is refused with the
// conversion error; a value read formats and reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  mars::SetDecimalSeparator(data[0] & 1 ? ',' : '.');
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  mars::Extended value;
  try {
    value = mars::ParseReal(text);
  } catch (const mars::EConvertError& e) {
    if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value")
      std::abort();
    return 0;
  }
  const mars::x87::Parts& p = value.parts();
  // A finite value of a valid encoding: normal, denormal or zero.
  if (p.biased_exponent == mars::x87::kMaxBiasedExponent || mars::x87::IsRefused(p)) std::abort();
  const std::string shown = mars::FormatReal(value);
  if (p.biased_exponent != 0 && mars::FormatReal(mars::ParseReal(shown)) != shown) std::abort();
  return 0;
}
