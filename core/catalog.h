#pragma once
// A language's catalog without Qt: the translations of the texts the model
// and the core write (mars::Translate), as the web page loads them from the
// same Qt Linguist catalogs the desktop compiles. Each entry is found by its
// context, English source and comment, as Qt's translator finds it (an entry
// with the comment first, else the one without), and a counted text's form
// is the one Qt's translator picks for the language (its numerus rules).
//
// InstallCatalog(catalog) makes mars::Translate ask `catalog`; the web page
// fills one catalog per module and installs it when the language changes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mars {

// How a language counts: which of its forms a number takes (Qt's rules for
// the program's languages).
enum class TPluralRule {
  kOneForm,       // Chinese, Japanese, Turkish: one form
  kOneOther,      // English, German, Spanish, Italian, Hindi: 1 | other
  kZeroOneOther,  // French, Brazilian Portuguese: 0 and 1 | other
  kSlavic,        // Russian: 1, 21, 31... | 2-4, 22-24... | other
  kPolish,        // 1 | 2-4, 22-24... | other
  kArabic,        // 0 | 1 | 2 | 3-10 | 11-99 | other (of n mod 100)
};

// The rule of a language code ("de", "pt_BR", "zh_CN"; the part before
// '_' is the language, except where Qt tells a country apart); null for a
// language Qt has no rule for.
std::optional<TPluralRule> PluralRuleOf(std::string_view language);

// The form a number n >= 0 takes under `rule`, from 0.
std::size_t PluralForm(TPluralRule rule, long long n);

class TCatalog {
 public:
  void Clear();
  void SetPluralRule(TPluralRule rule) { rule_ = rule; }
  // One entry: a text's translation, or a counted text's forms in the
  // language's order, each followed by a NUL character ("Tag\0Tage\0"; a
  // last form without one is taken too). An entry without a form
  // (untranslated) is not kept; a later entry of the same text replaces an
  // earlier one.
  void Add(std::string_view context, std::string_view source, std::string_view comment, std::string_view forms);
  std::size_t size() const { return count_; }
  // The translation of a text (n >= 0: the form for n), or nothing; valid
  // until the catalog changes.
  std::optional<std::string_view> Find(std::string_view context, std::string_view source, std::string_view comment,
                                       int n) const;

 private:
  TPluralRule rule_ = TPluralRule::kOneOther;
  // Each entry's context, source, comment and forms, each NUL-ended, then
  // kEntryEnd. (Some hundred entries, asked for now and then: a search
  // through them is quick, and small in the page's module.)
  static constexpr char kEntryEnd = '\1';
  std::string entries_;
  std::size_t count_ = 0;
};

// Makes mars::Translate answer from `catalog` (nullptr: English again). The
// catalog must outlive its use.
void InstallCatalog(const TCatalog* catalog);

}  // namespace mars
