// The core's catalog picks the counted form Qt's translator picks: for each
// of the program's languages a catalog in Qt Linguist's format, compiled by
// lrelease and loaded by QTranslator, against the same entries in the
// core's catalog, for every number from 0 to 200; and the same fallbacks
// (an entry's comment, a text that is not counted asked with a number).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <string>

#include "core/catalog.h"

namespace {

const char* const kLanguages[] = {"de", "fr", "es", "pt_BR", "it", "pl", "tr", "ru",
                                  "zh_CN", "ja", "ar", "hi", "en_XA"};

std::string Forms(mars::TPluralRule rule) {
  std::size_t count = 0;
  for (long long n = 0; n <= 200; ++n) count = std::max(count, mars::PluralForm(rule, n) + 1);
  std::string xml;
  for (std::size_t i = 0; i < count; ++i) xml += "<numerusform>form " + std::to_string(i) + "</numerusform>";
  return xml;
}

TEST(CatalogQtTest, TheCountedFormIsQtsForEveryLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const auto rule = mars::PluralRuleOf(language);
    ASSERT_TRUE(rule.has_value());
    const std::string ts = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n") +
                           "<TS version=\"2.1\" language=\"" + language + "\"><context><name>Sky</name>" +
                           "<message numerus=\"yes\"><source>%n oppositions</source><translation>" + Forms(*rule) +
                           "</translation></message>"
                           "<message><source>Plain</source><translation>plain</translation></message>"
                           "<message><source>Close</source><translation>close</translation></message>"
                           "<message><source>Close</source><comment>a button</comment>"
                           "<translation>close the box</translation></message>"
                           "</context></TS>\n";
    const QString base = dir.filePath(QString::fromUtf8(language));
    QFile file(base + ".ts");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ts.data(), static_cast<qint64>(ts.size()));
    file.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(MARS_LRELEASE), {base + ".ts", QStringLiteral("-qm"), base + ".qm"});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    QTranslator qt;
    ASSERT_TRUE(qt.load(base + ".qm"));

    mars::TCatalog catalog;
    catalog.SetPluralRule(*rule);
    std::string forms;
    std::size_t count = 0;
    for (long long n = 0; n <= 200; ++n) {
      for (; count <= mars::PluralForm(*rule, n); ++count) forms += "form " + std::to_string(count) + '\0';
    }
    catalog.Add("Sky", "%n oppositions", "", forms);
    catalog.Add("Sky", "Plain", "", "plain");
    catalog.Add("Sky", "Close", "", "close");
    catalog.Add("Sky", "Close", "a button", "close the box");
    const auto ours = [&](const char* source, const char* comment, int n) {
      return catalog.Find("Sky", source, comment, n).value_or("");
    };
    for (int n = 0; n <= 200; ++n) {
      EXPECT_EQ(qt.translate("Sky", "%n oppositions", nullptr, n).toStdString(), ours("%n oppositions", "", n))
          << "n = " << n;
      EXPECT_EQ(qt.translate("Sky", "Plain", nullptr, n).toStdString(), ours("Plain", "", n)) << "n = " << n;
    }
    EXPECT_EQ(qt.translate("Sky", "Close", "a button").toStdString(), ours("Close", "a button", -1));
    EXPECT_EQ(qt.translate("Sky", "Close", "elsewhere").toStdString(), ours("Close", "elsewhere", -1));
    EXPECT_EQ(qt.translate("Sky", "Close", nullptr).toStdString(), ours("Close", "", -1));
  }
}

}  // namespace
