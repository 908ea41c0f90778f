#include "capi/mars_catalog.h"

#include <string>
#include <string_view>

#include "core/catalog.h"
#include "model/text/translate.h"

namespace {

mars::TCatalog g_catalog;
std::string g_text;  // the last translate's answer

std::string_view View(const char* text, size_t length) {
  return text == nullptr ? std::string_view() : std::string_view(text, length);
}

}  // namespace

extern "C" {

int mars_catalog_begin(const char* language, size_t language_length) {
  const std::string_view code = View(language, language_length);
  mars::InstallCatalog(nullptr);
  g_catalog.Clear();
  if (code.empty() || code == "en") return MARS_OK;
  const auto rule = mars::PluralRuleOf(code);
  if (!rule) return MARS_FAILED;
  g_catalog.SetPluralRule(*rule);
  mars::InstallCatalog(&g_catalog);
  return MARS_OK;
}

void mars_catalog_add(const char* context, size_t context_length, const char* source, size_t source_length,
                      const char* comment, size_t comment_length, const char* forms, size_t forms_length) {
  g_catalog.Add(View(context, context_length), View(source, source_length), View(comment, comment_length),
                View(forms, forms_length));
}

size_t mars_catalog_count(void) { return g_catalog.size(); }

const char* mars_catalog_translate(const char* context, const char* source, const char* comment, int n) {
  g_text = mars::Translate(context == nullptr ? "" : context, source == nullptr ? "" : source,
                           comment == nullptr || *comment == '\0' ? nullptr : comment, n);
  return g_text.c_str();
}

}  // extern "C"
