#include "capi/mars_catalog.h"

#include <string>
#include <string_view>
#include <vector>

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
  std::vector<std::string> list;
  std::string_view rest = View(forms, forms_length);
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    list.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  g_catalog.Add(View(context, context_length), View(source, source_length), View(comment, comment_length),
                std::move(list));
}

size_t mars_catalog_count(void) { return g_catalog.size(); }

const char* mars_catalog_translate(const char* context, size_t context_length, const char* source,
                                   size_t source_length, const char* comment, size_t comment_length, int n) {
  // mars::Translate takes NUL-ended texts: copies of the three.
  const std::string c(View(context, context_length)), s(View(source, source_length)),
      m(View(comment, comment_length));
  g_text = mars::Translate(c.c_str(), s.c_str(), m.empty() ? nullptr : m.c_str(), n);
  return g_text.c_str();
}

}  // extern "C"
