// The window's font: the designed family where the system has it, else the
// system's sans-serif at the same pixel size, narrowed so that every caption
// still fits its designed place; silently either way.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QXmlStreamReader>
#include <map>

#include "i18n/language.h"

#include "tests/window/form1_fixture.h"
#include "window/form1_layout.h"

namespace mars::testing {
namespace {

std::vector<QString> g_messages;
void Record(QtMsgType, const QMessageLogContext&, const QString& message) { g_messages.push_back(message); }

// Every label shows its whole caption and touches no other control, every
// edit shows the start of its text, and every button its caption and glyph.
void ExpectEveryCaptionFits(TForm1& form) {
  for (const tk::TComponentSpec& row : Form1Layout()) {
    if (row.component_class != tk::TComponentClass::TLabel) continue;
    auto* label = form.Components().Get<QLabel>(QString::fromUtf8(row.name));
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(text, label->width()) << row.name;
    for (QObject* sibling : label->parentWidget()->children()) {
      auto* control = qobject_cast<QWidget*>(sibling);
      if (control == nullptr || control == label || qobject_cast<QLabel*>(control) != nullptr) continue;
      EXPECT_FALSE(label->geometry().intersects(control->geometry()))
          << row.name << " runs into " << control->objectName().toStdString();
    }
  }
  for (int i = 1; i <= 18; ++i) {
    auto* edit = form.Components().Get<tk::TEdit>(QStringLiteral("Edit%1").arg(i));
    EXPECT_EQ(edit->cursorPosition(), 0) << "Edit" << i << " shows the end of its text";
  }
  for (QPushButton* button : {static_cast<QPushButton*>(form.BitBtn1), static_cast<QPushButton*>(form.BitBtn2)}) {
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + button->iconSize().width();
    EXPECT_LT(needed, button->width()) << button->text().toStdString();
  }
}

TEST(FontTest, TheDesignedFamilyIsFoundByNameAndEveryCaptionFits) {
  TForm1 form;
  tk::Application->Guard([&] { form.DoCreate(); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(QFontInfo(form.font()).family(), QString::fromUtf8(kForm1FontFamily))
      << "the system lacks the designed family (see scripts/install-deps)";
  EXPECT_EQ(form.font().pixelSize(), 11);
  ExpectEveryCaptionFits(form);
}

TEST(FontTest, AMissingFamilyFallsBackSilentlyAndEveryCaptionFits) {
  g_messages.clear();
  const QtMessageHandler previous = qInstallMessageHandler(Record);
  TForm1 form("No Such Family For Mars");
  tk::Application->Guard([&] { form.DoCreate(); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  qInstallMessageHandler(previous);
  EXPECT_TRUE(g_messages.empty()) << g_messages.front().toStdString();
  EXPECT_NE(QFontInfo(form.font()).family(), QStringLiteral("No Such Family For Mars"));
  EXPECT_EQ(form.font().pixelSize(), 11) << "the same pixel size";
  ExpectEveryCaptionFits(form);
}

// Every text of a catalog (.ts): its translations and their plural forms.
QStringList Translations(const QString& ts_path) {
  QFile file(ts_path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && (xml.name() == u"translation" || xml.name() == u"numerusform")) {
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else {
      xml.readNext();
    }
  }
  return texts;
}

// The characters of `texts` that none of the window's font families (those
// the system has) draws, as a string.
QString WithoutGlyph(const QFont& font, const QStringList& texts) {
  std::vector<QRawFont> fonts;
  for (const QString& family : font.families()) {
    if (!QFontDatabase::families().contains(family, Qt::CaseInsensitive)) continue;
    QFont one(family);
    one.setPixelSize(font.pixelSize());
    fonts.push_back(QRawFont::fromFont(one));
  }
  QString missing;
  for (const QString& text : texts) {
    for (const char32_t c : text.toUcs4()) {
      if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format) {
        continue;
      }
      const bool drawn = std::any_of(fonts.begin(), fonts.end(), [c](const QRawFont& f) { return f.supportsCharacter(c); });
      const QString one = QString::fromUcs4(&c, 1);
      if (!drawn && !missing.contains(one)) missing += one;
    }
  }
  return missing;
}

// Every script the catalogs use is drawn with its glyphs, never boxes: for
// each language, the window's font in that language (the designed family
// and its fallbacks) has a glyph for every character of every translation
// of its catalog as it is now, and of a few words in its script.
TEST(FontTest, EveryLanguagesTextsHaveGlyphsInTheWindowsFonts) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "the test's font folder holds the designed font only; Windows's own fonts stand in for the scripts";
#endif
  // (A system without the fonts the package depends on, the ARM64 tests'
  // root, has nothing to check.)
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
    GTEST_SKIP() << "Debian's Noto fonts are not installed here";
  }
  const std::map<QString, QStringList> words = {
      {QStringLiteral("ar"), {QStringLiteral("القطر الزاوي للمريخ")}},
      {QStringLiteral("hi"), {QStringLiteral("मंगल का कोणीय व्यास")}},
      {QStringLiteral("zh_CN"), {QStringLiteral("火星的角直径，逆行")}},
      {QStringLiteral("ja"), {QStringLiteral("火星の視直径、逆行")}},
      {QStringLiteral("ru"), {QStringLiteral("Угловой диаметр Марса")}},
      {QStringLiteral("tr"), {QStringLiteral("Mars'ın açısal çapı, ğ ş ı İ")}},
      {QStringLiteral("pl"), {QStringLiteral("Średnica kątowa Marsa, ł ż ź ń")}},
  };
  TForm1 form;
  tk::Application->Guard([&] { form.DoCreate(); });
  for (const TLanguage& language : Languages()) {
    const QString code = QString::fromLatin1(language.code);
    if (code == QLatin1String(kEnglish)) continue;
    const QString catalog = code == QLatin1String(kPseudoLanguage)
                                ? QStringLiteral(MARS_PSEUDO_CATALOG)
                                : QStringLiteral(MARS_CATALOGS "/mars_%1.ts").arg(code);
    ASSERT_TRUE(QFile::exists(catalog)) << catalog.toStdString();
    QStringList texts = Translations(catalog);
    if (const auto it = words.find(code); it != words.end()) texts << it->second;
    texts << QString::fromUtf8(language.name);
    ASSERT_TRUE(SetLanguage(code));
    tk::testing::ProcessPosted();
    EXPECT_EQ(WithoutGlyph(form.font(), texts), QString())
        << code.toStdString() << " in " << form.font().families().join(u", ").toStdString();
  }
  SetLanguage(QString::fromLatin1(kEnglish));
  tk::testing::ProcessPosted();
}

}  // namespace
}  // namespace mars::testing
