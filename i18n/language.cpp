#include "i18n/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "model/text/translate.h"

namespace mars {
namespace {

constexpr TLanguage kLanguages[] = {
    {"en", "English"},  {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},      {"pt_BR", "Português (Brasil)"},
    {"it", "Italiano"}, {"pl", "Polski"},  {"tr", "Türkçe"},   {"ru", "Русский"},      {"zh_CN", "简体中文"},
    {"ja", "日本語"},   {"ar", "العربية"}, {"hi", "हिन्दी"},    {"en_XA", "[Éñğĺíšĥ]"},
};

QString g_language = QString::fromLatin1(kEnglish);
// The installed catalogs: the program's and Qt's (owned here, installed on
// the application object of the moment).
std::unique_ptr<QTranslator> g_program, g_qt;

std::string QtTranslate(const char* context, const char* source, const char* comment, int n) {
  return QCoreApplication::translate(context, source, comment, n).toStdString();
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator == nullptr) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

std::unique_ptr<QTranslator> Load(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, QStringLiteral(":/i18n"))) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

std::span<const TLanguage> Languages() { return kLanguages; }

bool IsLanguage(const QString& code) {
  for (const TLanguage& language : kLanguages) {
    if (code == QLatin1String(language.code)) return true;
  }
  return false;
}

Qt::LayoutDirection LanguageDirection(const QString& code) {
  if (!IsLanguage(code) || code == QLatin1String(kPseudoLanguage)) return Qt::LeftToRight;
  return QLocale(code).textDirection();
}

QString MatchLanguage(const QStringList& ui_languages) {
  for (const QString& name : ui_languages) {
    const QLocale locale(name);
    const QStringList parts = QString(name).replace(u'-', u'_').split(u'_');
    const QString language = parts.value(0).toLower();
    if (language == QLatin1String("en")) return QString::fromLatin1(kEnglish);
    // Whole ("pt_BR"), then by script and country (Chinese written in
    // simplified characters), then by language alone ("de_AT" -> "de",
    // "pt" -> "pt_BR").
    const QString whole = language + u'_' + parts.value(parts.size() - 1).toUpper();
    if (parts.size() > 1 && IsLanguage(whole)) return whole;
    if (language == QLatin1String("zh")) {
      if (locale.script() == QLocale::SimplifiedHanScript) return QStringLiteral("zh_CN");
      continue;
    }
    if (IsLanguage(language)) return language;
    for (const TLanguage& known : kLanguages) {
      if (QString::fromLatin1(known.code).section(u'_', 0, 0) == language) return QString::fromLatin1(known.code);
    }
  }
  return QString::fromLatin1(kEnglish);
}

QString SystemLanguage() { return MatchLanguage(QLocale::system().uiLanguages()); }

bool SetLanguage(const QString& code) {
  const bool known = IsLanguage(code);
  Remove(g_program);
  Remove(g_qt);
  g_language = known ? code : QString::fromLatin1(kEnglish);
  if (g_language == QLatin1String(kEnglish)) {
    SetTranslator(nullptr);  // removing the catalogs told every window
    return known;
  }
  g_qt = Load(QStringLiteral("qtbase_") + g_language);
  g_program = Load(QStringLiteral("mars_") + g_language);
  SetTranslator(&QtTranslate);
  return known;
}

QString CurrentLanguage() { return g_language; }

QString StartLanguage(const QString& option, const QString& remembered) {
  if (!option.isEmpty()) return option;
  return IsLanguage(remembered) ? remembered : SystemLanguage();
}

}  // namespace mars
