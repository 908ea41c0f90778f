#include "core/controls/error_box_text.h"

namespace mars {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && FullStopAfter(static_cast<unsigned char>(text.back()))) text += '.';
  return text;
}

}  // namespace mars
