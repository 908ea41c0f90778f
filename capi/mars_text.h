/* The core's texts in the page's language for a module without a catalog
 * of its own: the web page's plain module stays small, so the catalog of
 * the core's texts (capi/mars_catalog.h) lives in a small module of its
 * own, which the page loads only for a language other than English. Once
 * asked to, this module's texts (error messages, the spoken moment, the
 * views' words) each come from the page, which has the other module find
 * them; a text the page does not give stays English.
 */
#ifndef MARS_CAPI_MARS_TEXT_H
#define MARS_CAPI_MARS_TEXT_H

#ifdef __cplusplus
extern "C" {
#endif

/* `on` != 0: from now on every text comes from the page's marsText(context,
 * source, comment, n) (pointers to this module's NUL-ended texts, comment 0
 * for none), which gives back a text it put on this module's heap with
 * _malloc (the module frees it), or 0 for the English text. 0: English
 * again, the page not asked. */
void mars_text_from_page(int on);

#ifdef __cplusplus
}
#endif

#endif
