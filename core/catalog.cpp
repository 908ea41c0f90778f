#include "core/catalog.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "model/text/translate.h"

// (Written to stay small in the page's module: no substr, which would bring
// out_of_range's code, and no copies but the answer's.)
namespace mars {
namespace {

std::atomic<const TCatalog*> g_installed{nullptr};

std::string FromInstalled(const char* context, const char* source, const char* comment, int n) {
  const TCatalog* catalog = g_installed.load();
  const std::string_view english = source == nullptr ? "" : source;
  if (catalog == nullptr || context == nullptr) return std::string(english);
  return std::string(catalog->Find(context, english, comment == nullptr ? "" : comment, n).value_or(english));
}

}  // namespace

std::optional<TPluralRule> PluralRuleOf(std::string_view language) {
  // (Each language here has a code of two letters; Brazil's Portuguese counts as French does.)
  if (language.size() < 2 || (language.size() > 2 && language[2] != '_' && language[2] != '-')) return std::nullopt;
  const std::size_t at = std::min<std::size_t>(3, language.size());
  const std::string_view country(language.data() + at, language.size() - at);
  constexpr auto code = [](char a, char b) { return a << 8 | b; };
  switch (code(language[0], language[1])) {
    case code('f', 'r'): return TPluralRule::kZeroOneOther;
    case code('p', 't'): return country == "BR" ? TPluralRule::kZeroOneOther : TPluralRule::kOneOther;
    case code('z', 'h'):
    case code('j', 'a'):
    case code('t', 'r'): return TPluralRule::kOneForm;
    case code('e', 'n'):
    case code('d', 'e'):
    case code('e', 's'):
    case code('i', 't'):
    case code('h', 'i'): return TPluralRule::kOneOther;
    case code('r', 'u'): return TPluralRule::kSlavic;
    case code('p', 'l'): return TPluralRule::kPolish;
    case code('a', 'r'): return TPluralRule::kArabic;
    default: return std::nullopt;
  }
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
  count_ = 0;
  rule_ = TPluralRule::kOneOther;
}

void TCatalog::Add(std::string_view context, std::string_view source, std::string_view comment,
                   std::string_view forms) {
  if (forms.find_first_not_of('\0') == std::string_view::npos) return;
  for (const std::string_view part : {context, source, comment, forms}) {
    entries_.append(part);
    entries_.push_back('\0');
  }
  entries_.push_back(kEntryEnd);
  ++count_;
}

// As Qt's translator: the entry with the comment, else (or where it lacks
// the form) the one without; of two entries of a text, the later.
std::optional<std::string_view> TCatalog::Find(std::string_view context, std::string_view source,
                                               std::string_view comment, int n) const {
  const std::size_t wanted = n >= 0 ? PluralForm(rule_, n) : 0;
  const auto find = [&](std::string_view with) {
    std::optional<std::string_view> found;
    std::string_view rest(entries_);
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.size(), rest.find(kEntryEnd));
      std::string_view entry(rest.data(), end);
      rest.remove_prefix(std::min(rest.size(), end + 1));
      // The entry's next text (its parts and forms are NUL-ended).
      const auto next = [&entry] {
        const std::string_view part(entry.data(), std::min(entry.size(), entry.find('\0')));
        entry.remove_prefix(std::min(entry.size(), part.size() + 1));
        return part;
      };
      if (next() != context || next() != source || next() != with) continue;
      for (std::size_t form = 0; form < wanted; ++form) next();
      if (const std::string_view text = next(); !text.empty()) found = text;
    }
    return found;
  };
  const auto found = find(comment);
  return found || comment.empty() ? found : find({});
}

void InstallCatalog(const TCatalog* catalog) {
  g_installed.store(catalog);
  SetTranslator(catalog != nullptr ? &FromInstalled : nullptr);
}

}  // namespace mars
