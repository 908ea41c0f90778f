/* Lessons through the C interface (core/lesson/): a lesson file read and
 * checked, its fields by their keys, and its text written, as the desktop
 * reads and writes them. The web edition's real-sky module exports these
 * (supervisor mode, or a page opened with a lesson), so the plain page
 * stays as small as it was.
 */
#ifndef MARS_CAPI_MARS_LESSON_H
#define MARS_CAPI_MARS_LESSON_H

#include <stddef.h>
#include <stdint.h>

#include "capi/mars_model.h"
#include "capi/mars_window.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Texts returned belong to the lesson and stay valid until the next call on
 * it. NULL lessons: a status MARS_INVALID_OP, a text NULL, a length 0. */
typedef struct MarsLesson MarsLesson;
/* The most bytes a lesson file has (a larger one is refused as such): a
 * caller needs to hand over no more than one byte beyond. */
enum { MARS_LESSON_MAX_BYTES = 65536 };
/* An empty lesson (no parameters; preset "", real sky hidden, orbit window
 * closed, frame "sun", language "en"); NULL when memory runs out. */
MarsLesson* mars_lesson_create(void);
void mars_lesson_destroy(MarsLesson* lesson);
/* Reads a file's bytes into the lesson: MARS_OK, or MARS_CONVERT_ERROR with
 * the one error (its line and field) in mars_lesson_error() and the lesson
 * as it was. */
int mars_lesson_read(MarsLesson* lesson, const char* bytes, size_t length);
/* The last failure's text ("" after a success). */
const char* mars_lesson_error(const MarsLesson* lesson);
/* A field's text by its key (NULL for no such key, or a parameter the
 * lesson lacks), its length in bytes, and the line it stood on in the file
 * read (0 for none). */
const char* mars_lesson_get(MarsLesson* lesson, const char* key, size_t key_length);
size_t mars_lesson_get_length(const MarsLesson* lesson);
int32_t mars_lesson_line(const MarsLesson* lesson, const char* key, size_t key_length);
/* Sets a field by its key, checked as the reader checks it: MARS_OK, or
 * MARS_CONVERT_ERROR with the reason in mars_lesson_error(). */
int mars_lesson_set(MarsLesson* lesson, const char* key, size_t key_length, const char* text, size_t text_length);
/* A fault the page found in a field (the real sky's date the "Show" button
 * refuses): the one error naming the field's line and the field, as the
 * reader's read. */
const char* mars_lesson_field_error(MarsLesson* lesson, const char* key, size_t key_length, const char* message,
                                    size_t message_length);
/* The lesson file's text, and its length. */
const char* mars_lesson_write(MarsLesson* lesson);
size_t mars_lesson_write_length(const MarsLesson* lesson);
/* Tries the lesson's parameters as Change would read them, from the model's
 * parameters and the window's state held by `change` (neither changes):
 * MARS_OK, or MARS_CONVERT_ERROR with the error as raised (its line and
 * field in front; the error box adds its full stop) in mars_lesson_error(). */
int mars_lesson_check(MarsLesson* lesson, const MarsChange* change, const MarsModel* model);

#ifdef __cplusplus
}
#endif

#endif
