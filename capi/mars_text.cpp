#include "capi/mars_text.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "model/text/translate.h"

// (The page sets marsText on the module once it has loaded the catalog's.)
EM_JS(char*, mars_text_of_page, (const char* context, const char* source, const char* comment, int n), {
  return Module["marsText"] ? Module["marsText"](context, source, comment, n) : 0;
});

namespace {

std::string FromPage(const char* context, const char* source, const char* comment, int n) {
  const std::unique_ptr<char, decltype(&std::free)> text(
      source == nullptr ? nullptr : mars_text_of_page(context, source, comment, n), &std::free);
  return text != nullptr ? text.get() : source == nullptr ? "" : source;
}

}  // namespace

extern "C" void mars_text_from_page(int on) { mars::SetTranslator(on != 0 ? &FromPage : nullptr); }
