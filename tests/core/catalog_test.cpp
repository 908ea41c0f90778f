// A language's catalog: entries found by context, source and comment as
// Qt's translator finds them, a counted text's form by the language's
// rule, and mars::Translate answering from the installed catalog (English
// without one, and for what the catalog lacks).
#include "core/catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text/translate.h"

namespace {

using namespace std::string_literals;
using mars::TCatalog;
using mars::TPluralRule;

TEST(CatalogTest, AnEntryIsFoundByContextSourceAndCommentElseWithoutTheComment) {
  TCatalog catalog;
  catalog.Add("Form", "Change", "", "Ändern\0"s);
  catalog.Add("Form", "Close", "the help window's button", "Schließen\0"s);
  catalog.Add("Form", "Close", "", "Zu\0"s);
  catalog.Add("Form", "Untranslated", "", ""s);
  catalog.Add("Form", "Empty", "", "\0"s);
  struct Case {
    const char *context, *source, *comment, *expected;  // null: not found
  };
  const Case cases[] = {
      {"Form", "Change", "", "Ändern"},
      {"Form", "Change", "a comment the catalog lacks", "Ändern"},
      {"Other", "Change", "", nullptr},
      {"Form", "change", "", nullptr},
      {"Form", "Close", "the help window's button", "Schließen"},
      {"Form", "Close", "", "Zu"},
      {"Form", "Close", "another place", "Zu"},
      {"Form", "Untranslated", "", nullptr},
      {"Form", "Empty", "", nullptr},
      {"", "", "", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = catalog.Find(c.context, c.source, c.comment, -1);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found.has_value()) << c.context << " / " << c.source << " / " << c.comment;
    } else {
      EXPECT_EQ(found.value_or("(none)"), c.expected) << c.context << " / " << c.source << " / " << c.comment;
    }
  }
  EXPECT_EQ(catalog.size(), 3u) << "the entries without a form are not kept";
  catalog.Add("Form", "Change", "", "Wechseln"s);
  EXPECT_EQ(catalog.Find("Form", "Change", "", -1).value_or(""), "Wechseln") << "the later entry, its last form unended";
}

TEST(CatalogTest, ACountedTextTakesTheLanguagesForm) {
  struct Case {
    const char* language;
    std::vector<long long> numbers;
    std::vector<std::size_t> forms;
  };
  const Case cases[] = {
      {"de", {0, 1, 2, 11, 101}, {1, 0, 1, 1, 1}},
      {"fr", {0, 1, 2, 11}, {0, 0, 1, 1}},
      {"pt_BR", {0, 1, 2}, {0, 0, 1}},
      {"ja", {0, 1, 2, 100}, {0, 0, 0, 0}},
      {"ru", {1, 2, 5, 11, 12, 21, 22, 25, 111, 112}, {0, 1, 2, 2, 2, 0, 1, 2, 2, 2}},
      {"pl", {1, 2, 5, 12, 21, 22, 112, 122}, {0, 1, 2, 2, 2, 1, 2, 1}},
      {"ar", {0, 1, 2, 3, 10, 11, 99, 100, 102, 103, 111}, {0, 1, 2, 3, 3, 4, 4, 5, 5, 3, 4}},
  };
  for (const Case& c : cases) {
    const auto rule = mars::PluralRuleOf(c.language);
    ASSERT_TRUE(rule.has_value()) << c.language;
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
      EXPECT_EQ(mars::PluralForm(*rule, c.numbers[i]), c.forms[i]) << c.language << " " << c.numbers[i];
    }
  }
  EXPECT_FALSE(mars::PluralRuleOf("xx").has_value());
  EXPECT_FALSE(mars::PluralRuleOf("").has_value());

  TCatalog catalog;
  catalog.SetPluralRule(TPluralRule::kSlavic);
  catalog.Add("Sky", "%n oppositions", "", "%n противостояние\0%n противостояния\0%n противостояний\0"s);
  catalog.Add("Sky", "Two forms only", "", "one\0few\0"s);
  EXPECT_EQ(catalog.Find("Sky", "%n oppositions", "", 21).value_or(""), "%n противостояние");
  EXPECT_EQ(catalog.Find("Sky", "%n oppositions", "", 3).value_or(""), "%n противостояния");
  EXPECT_EQ(catalog.Find("Sky", "%n oppositions", "", 11).value_or(""), "%n противостояний");
  EXPECT_EQ(catalog.Find("Sky", "%n oppositions", "", -1).value_or(""), "%n противостояние") << "not counted";
  EXPECT_FALSE(catalog.Find("Sky", "Two forms only", "", 5).has_value()) << "a form the entry lacks";
}

TEST(CatalogTest, TranslateAnswersFromTheInstalledCatalogElseInEnglish) {
  TCatalog catalog;
  catalog.SetPluralRule(TPluralRule::kOneOther);
  catalog.Add("Model", "Convert error", "", "Umwandlungsfehler\0"s);
  catalog.Add("Model", "%n days", "", "%n Tag\0%n Tage\0"s);
  EXPECT_EQ(mars::Translate("Model", "Convert error"), "Convert error");
  mars::InstallCatalog(&catalog);
  EXPECT_EQ(mars::Translate("Model", "Convert error"), "Umwandlungsfehler");
  EXPECT_EQ(mars::Translate("Model", "Convert error", "a comment"), "Umwandlungsfehler");
  EXPECT_EQ(mars::Translate("Model", "%n days", nullptr, 1), "%n Tag");
  EXPECT_EQ(mars::Translate("Model", "%n days", nullptr, 7), "%n Tage");
  EXPECT_EQ(mars::Translate("Model", "Not in the catalog"), "Not in the catalog");
  mars::InstallCatalog(nullptr);
  EXPECT_EQ(mars::Translate("Model", "Convert error"), "Convert error");
}

}  // namespace
