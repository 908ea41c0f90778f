#include "model/text/translate.h"

#include <atomic>

namespace mars {
namespace {
std::atomic<TTranslator> g_translator{nullptr};
}

void SetTranslator(TTranslator translator) { g_translator.store(translator); }

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
        static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
      out.append(values.begin()[text[i + 1] - '1']);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Translate(const char* context, const char* source, const char* comment, int n) {
  if (TTranslator translator = g_translator.load()) return translator(context, source, comment, n);
  return source;
}

}  // namespace mars
