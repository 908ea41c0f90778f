#include "model/text/translate.h"

#include <atomic>

namespace mars {
namespace {
std::atomic<TTranslator> g_translator{nullptr};
}

void SetTranslator(TTranslator translator) { g_translator.store(translator); }

std::string Translate(const char* context, const char* source, const char* comment, int n) {
  if (TTranslator translator = g_translator.load()) return translator(context, source, comment, n);
  return source;
}

}  // namespace mars
