#include "core/catalog.h"

#include <atomic>
#include <utility>

#include "model/text/translate.h"

namespace mars {
namespace {

std::string Key(std::string_view context, std::string_view source, std::string_view comment) {
  std::string key;
  key.reserve(context.size() + source.size() + comment.size() + 2);
  key.append(context).push_back('\0');
  key.append(source).push_back('\0');
  key.append(comment);
  return key;
}

std::atomic<const TCatalog*> g_installed{nullptr};

std::string FromInstalled(const char* context, const char* source, const char* comment, int n) {
  const TCatalog* catalog = g_installed.load();
  if (catalog == nullptr || context == nullptr || source == nullptr) return source == nullptr ? "" : source;
  return catalog->Find(context, source, comment == nullptr ? "" : comment, n).value_or(source);
}

}  // namespace

std::optional<TPluralRule> PluralRuleOf(std::string_view language) {
  const std::string_view base = language.substr(0, language.find_first_of("_-"));
  if (language == "pt_BR" || language == "pt-BR" || base == "fr") return TPluralRule::kZeroOneOther;
  if (base == "zh" || base == "ja" || base == "tr") return TPluralRule::kOneForm;
  if (base == "en" || base == "de" || base == "es" || base == "it" || base == "hi" || base == "pt") {
    return TPluralRule::kOneOther;
  }
  if (base == "ru") return TPluralRule::kSlavic;
  if (base == "pl") return TPluralRule::kPolish;
  if (base == "ar") return TPluralRule::kArabic;
  return std::nullopt;
}

std::size_t PluralForm(TPluralRule rule, long long n) {
  const long long n10 = n % 10, n100 = n % 100;
  const bool few = n10 >= 2 && n10 <= 4 && !(n100 >= 10 && n100 <= 19);
  switch (rule) {
    case TPluralRule::kOneForm: return 0;
    case TPluralRule::kOneOther: return n == 1 ? 0 : 1;
    case TPluralRule::kZeroOneOther: return n <= 1 ? 0 : 1;
    case TPluralRule::kSlavic: return n10 == 1 && n100 != 11 ? 0 : few ? 1 : 2;
    case TPluralRule::kPolish: return n == 1 ? 0 : few ? 1 : 2;
    case TPluralRule::kArabic:
      return n == 0 ? 0 : n == 1 ? 1 : n == 2 ? 2 : n100 >= 3 && n100 <= 10 ? 3 : n100 >= 11 ? 4 : 5;
  }
  return 0;
}

void TCatalog::Clear() {
  entries_.clear();
  rule_ = TPluralRule::kOneOther;
}

void TCatalog::Add(std::string_view context, std::string_view source, std::string_view comment,
                   std::vector<std::string> forms) {
  if (forms.empty()) return;
  entries_.insert_or_assign(Key(context, source, comment), std::move(forms));
}

std::optional<std::string> TCatalog::Find(std::string_view context, std::string_view source,
                                          std::string_view comment, int n) const {
  auto found = entries_.find(Key(context, source, comment));
  if (found == entries_.end() && !comment.empty()) found = entries_.find(Key(context, source, ""));
  if (found == entries_.end()) return std::nullopt;
  const std::vector<std::string>& forms = found->second;
  const std::size_t form = n >= 0 ? PluralForm(rule_, n) : 0;
  if (form >= forms.size() || forms[form].empty()) return std::nullopt;
  return forms[form];
}

void InstallCatalog(const TCatalog* catalog) {
  g_installed.store(catalog);
  SetTranslator(catalog != nullptr ? &FromInstalled : nullptr);
}

}  // namespace mars
