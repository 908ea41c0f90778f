/* The language of the core's texts, through the C interface: the web page
 * loads a language's catalog (converted at build from the program's Qt
 * Linguist catalogs) into each model module, and from then on the model's
 * and the core's texts (error messages, the spoken moment, the views'
 * words) come in that language, a counted text in the form Qt's translator
 * picks (core/catalog.h). Without a catalog every text is English.
 *
 * Texts are given with their length in bytes; a NULL text is "". The
 * catalog is the module's: one per module, replaced by the next begin.
 */
#ifndef MARS_CAPI_MARS_CATALOG_H
#define MARS_CAPI_MARS_CATALOG_H

#include <stddef.h>

#include "capi/mars_model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Empties the catalog and makes it the one the texts come from, counting
 * as `language` counts ("de", "pt_BR", "zh_CN": a code of the catalogs'
 * names). MARS_OK; MARS_FAILED for a language without a rule of counting,
 * and then every text is English. "" and "en": English. */
int mars_catalog_begin(const char* language, size_t language_length);

/* One entry: the text `source` of `context` (with `comment`, "" for none)
 * is `forms`, one form or a counted text's forms in the language's order,
 * each followed by a NUL character. Without a form the entry is left out. */
void mars_catalog_add(const char* context, size_t context_length, const char* source, size_t source_length,
                      const char* comment, size_t comment_length, const char* forms, size_t forms_length);

/* How many entries the catalog holds. */
size_t mars_catalog_count(void);

/* A text in the catalog's language as the core would write it (`n` >= 0:
 * the form for n; "%n" left as it is), else `source` itself; valid until
 * the next call. The three texts NUL-ended (`comment` "" for none). The
 * page's own texts come from here too. */
const char* mars_catalog_translate(const char* context, const char* source, const char* comment, int n);

#ifdef __cplusplus
}
#endif

#endif
