// Any text either reads as a 32-bit integer or is refused with the
// conversion error; an integer read formats and reads back to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/errors.h"
#include "model/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int32_t value = 0;
  try {
    value = mars::ParseInt(text);
  } catch (const mars::EConvertError& e) {
    if (e.Message() != "''" + std::string(text) + "'' is not a valid integer value")
      std::abort();
    return 0;
  }
  if (mars::ParseInt(mars::FormatInt(value)) != value) std::abort();
  return 0;
}
