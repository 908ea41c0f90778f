#pragma once
// The texts a user reads, in the language the front end chose. Every such
// text is written in English where it is used, as
//
//   Translate("Context", "English text")              // or with a comment
//   Translate("Context", "%n positions", "counted", n) // a counted text
//
// (lupdate reads these calls as it reads Qt's translate(), so the catalogs
// are made from the code itself). Without a translator, or when the
// translator has no entry, the English text comes back unchanged: the
// model's and the core's tests, and a start in English, see exactly the
// English texts. `n` >= 0 picks a counted text's form; "%n" is left for the
// caller to fill, as Qt leaves it.
//
// The desktop installs a translator that asks Qt's catalogs; the web page
// installs one that reads the same catalogs, converted for the page.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of a table for the catalogs where it is defined, the text
// itself unchanged (lupdate reads it as Qt's QT_TRANSLATE_NOOP); the code
// that shows it passes it through Translate with the same context.
#define MARS_TRANSLATE_NOOP(context, text) text

namespace mars {

using TTranslator = std::string (*)(const char* context, const char* source, const char* comment, int n);

// Installs `translator` (nullptr: English). Not thread-safe against a
// concurrent Translate: set it at start and when the language changes.
void SetTranslator(TTranslator translator);

std::string Translate(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// `text` (a translated message) with its markers %1 ... %9 filled by
// `values` in one pass (a value's own "%1" stays as it is); a marker with no
// value stays. For the model's messages, below the core's FillInOrder.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace mars
