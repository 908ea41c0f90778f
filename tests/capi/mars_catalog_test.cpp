// The catalog's calls of the C interface, as the web page makes them: a
// language begun, entries added with their forms NUL-ended, the core's
// texts (mars::Translate) and the page's own in that language after, and
// English again for a language the core cannot count in, for "en" and for
// what the catalog lacks.
#include "capi/mars_catalog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/text/translate.h"

namespace {

using namespace std::string_literals;

void Add(const char* context, const char* source, const char* comment, const std::string& forms) {
  mars_catalog_add(context, std::strlen(context), source, std::strlen(source), comment, std::strlen(comment),
                   forms.data(), forms.size());
}

std::string Translate(const char* context, const char* source, const char* comment = "", int n = -1) {
  return mars_catalog_translate(context, source, comment, n);
}

TEST(CCatalogTest, ALanguagesEntriesTranslateTheCoresTextsAndThePages) {
  ASSERT_EQ(mars_catalog_begin("ru", 2), MARS_OK);
  Add("Page", "Language", "", "Язык\0"s);
  Add("Model", "%n days", "", "%n день\0%n дня\0%n дней\0"s);
  Add("Model", "No final NUL", "", "без\0конца"s);
  Add("Model", "No form", "", ""s);
  EXPECT_EQ(mars_catalog_count(), 3u);
  EXPECT_EQ(Translate("Page", "Language"), "Язык");
  EXPECT_EQ(mars::Translate("Page", "Language"), "Язык") << "the core's own calls";
  EXPECT_EQ(Translate("Model", "%n days", "", 1), "%n день");
  EXPECT_EQ(Translate("Model", "%n days", "", 3), "%n дня");
  EXPECT_EQ(Translate("Model", "%n days", "", 5), "%n дней");
  EXPECT_EQ(Translate("Model", "No final NUL", "", 2), "конца");
  EXPECT_EQ(Translate("Model", "No form"), "No form");
  EXPECT_EQ(Translate("Page", "Not in the catalog"), "Not in the catalog");
  EXPECT_STREQ(mars_catalog_translate(nullptr, nullptr, nullptr, -1), "") << "NULL texts are \"\"";

  ASSERT_EQ(mars_catalog_begin("de", 2), MARS_OK);
  EXPECT_EQ(mars_catalog_count(), 0u) << "a new language begins empty";
  EXPECT_EQ(Translate("Page", "Language"), "Language");
  for (const char* english : {"en", "", "xx", "ruthenian"}) {
    Add("Page", "Language", "", "Sprache\0"s);
    EXPECT_EQ(mars_catalog_begin(english, std::strlen(english)), *english == 'e' || *english == '\0' ? MARS_OK : MARS_FAILED) << english;
    Add("Page", "Language", "", "Sprache\0"s);
    EXPECT_EQ(Translate("Page", "Language"), "Language") << english;
    EXPECT_EQ(mars::Translate("Page", "Language"), "Language") << english;
  }
  EXPECT_EQ(mars_catalog_begin(nullptr, 5), MARS_OK) << "NULL: English";
}

}  // namespace
