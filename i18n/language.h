#pragma once
// The language the program speaks. English is the source language (the
// texts as the code writes them, no catalog); every other language has the
// program's catalog (mars_<code>.qm) and, where Qt has one, Qt's own
// (qtbase_<code>.qm) for its dialogs and buttons, both in the program's
// resources. en_XA is the pseudo-language the tests run (every text
// accented and a third longer).
//
// The language is the one given by --lang, else the one the user chose in
// the window (remembered with the window's settings), else the first of the system's
// UI languages the program has (LANGUAGE/LC_MESSAGES on Linux, the user's
// language on Windows), else English. Numbers are never translated: the
// decimal separator still comes from the format settings.

#include <QString>
#include <QStringList>
#include <span>

namespace mars {

struct TLanguage {
  const char* code;  // as the catalogs are named: "de", "pt_BR"
  const char* name;  // in the language itself, as a menu lists it
};
// English first, then the catalogs' languages, then the pseudo-language.
std::span<const TLanguage> Languages();
inline constexpr const char* kEnglish = "en";
inline constexpr const char* kPseudoLanguage = "en_XA";

bool IsLanguage(const QString& code);
// How `code`'s script is written: right to left for Arabic, else left to
// right (the pseudo-language and an unknown code too).
Qt::LayoutDirection LanguageDirection(const QString& code);

// The first of `ui_languages` (BCP 47 names, as QLocale::uiLanguages gives
// them: "de-AT", "zh-Hans-CN", "pt") the program has, matched whole, then
// by language and script, then by language alone; English when none is.
QString MatchLanguage(const QStringList& ui_languages);
QString SystemLanguage();

// Makes `code` the language of every text from now on (an application
// object must exist): installs the catalogs and the model's and core's
// translator, so every open window gets a LanguageChange event. False (and
// English) when `code` is not one of Languages().
bool SetLanguage(const QString& code);
QString CurrentLanguage();

// The language to start in: `option` (--lang) when given, else
// `remembered` (the user's choice in the window, kept with the other
// settings; "" when none) when it is one of Languages(), else the system's.
QString StartLanguage(const QString& option, const QString& remembered);

}  // namespace mars
