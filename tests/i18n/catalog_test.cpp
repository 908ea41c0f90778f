// The catalogs' check finds each kind of flaw in a small catalog, and the
// pseudo-language the build makes has none. (The translators' catalogs are
// checked one by one as the tests labelled "catalogs".)
#include <gtest/gtest.h>

#include <QString>

#include "tests/i18n/catalog_check.h"

namespace mars::testing {
namespace {

TEST(CatalogCheckTest, FindsEveryKindOfFlaw) {
  const QStringList problems = CatalogProblems(QStringLiteral(MARS_FIXTURES "/flawed_de.ts"));
  struct Case {
    const char* source;
    const char* problem;  // "" for none
  };
  const Case cases[] = {
      {"Day", ""},
      {"Animate", "unfinished"},
      {"Change", "empty translation"},
      {"Radius of %1's orbit", "markers  where the source has %1"},
      {"Mars moves <b>east</b> among the stars", "HTML tags differ"},
      {"%n positions", ""},  // a plural form may leave the number out
      {"%n stations", "empty translation"},
      {"%n days", "counts without plural forms"},
      {"Planet Data", "obsolete"},
  };
  for (const Case& c : cases) {
    QStringList found;
    for (const QString& p : problems) {
      if (p.section(QStringLiteral(" | "), 1, 1) == QString::fromUtf8(c.source)) found << p;
    }
    if (*c.problem == '\0') {
      EXPECT_TRUE(found.isEmpty()) << c.source << ": " << found.join(u'\n').toStdString();
    } else {
      ASSERT_EQ(found.size(), 1) << c.source << ": " << found.join(u'\n').toStdString();
      EXPECT_TRUE(found.front().contains(QString::fromUtf8(c.problem))) << found.front().toStdString();
    }
  }
  EXPECT_EQ(problems.size(), 7) << problems.join(u'\n').toStdString();
}

TEST(CatalogCheckTest, ThePseudoLanguageIsComplete) {
  EXPECT_EQ(CatalogProblems(QStringLiteral(MARS_PSEUDO_CATALOG)), QStringList());
}

TEST(CatalogCheckTest, AFileThatIsNoCatalogIsAProblem) {
  EXPECT_FALSE(CatalogProblems(QStringLiteral(MARS_FIXTURES "/missing.ts")).isEmpty());
  EXPECT_FALSE(CatalogProblems(QStringLiteral(MARS_FIXTURES "/../catalog_test.cpp")).isEmpty());
}

}  // namespace
}  // namespace mars::testing
