/* The model through a small C interface, for callers that are not C++: a web
 * page calling the model compiled to WebAssembly, or any other language.
 *
 * One MarsModel holds a parameter record (every field at its default when
 * created) and the answers of the last call. Every call that can fail
 * returns MARS_OK or the kind of its failure; mars_model_error() then gives
 * the message exactly as the program's error box shows it. Texts returned
 * belong to the model and stay valid until the next call on it.
 * Numbers are read and written with the program's decimal separator (the
 * point unless mars_model_set_decimal_separator says otherwise).
 *
 * A NULL model is no failure of the program: every call that returns a
 * status gives MARS_NO_MODEL, mars_model_error(NULL) says "no model", a
 * getter of a text gives NULL (the answers of an evaluation: ""), of a
 * number NaN, of a count 0; a call without an answer does nothing.
 */
#ifndef MARS_CAPI_MARS_MODEL_H
#define MARS_CAPI_MARS_MODEL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MarsModel MarsModel;

enum {
  MARS_OK = 0,
  MARS_CONVERT_ERROR = 1, /* a text that is no number of the field's kind */
  MARS_INVALID_OP = 2,    /* "Invalid floating point operation" */
  MARS_ZERO_DIVIDE = 3,   /* "Floating point division by zero" */
  MARS_OVERFLOW = 4,      /* "Floating point overflow" */
  MARS_NO_FIELD = 5,      /* no parameter of that name (or w2, which is derived) */
  MARS_NO_MODEL = 6,      /* the model is NULL */
  MARS_NO_DATE = 7,       /* a Julian day without a calendar date (capi/mars_sky.h) */
  MARS_FAILED = 8         /* any other failure (memory ran out, ...): the message says which */
};

/* A model with every parameter at its default (pi, deg and w2 derived);
 * NULL when memory runs out. */
MarsModel* mars_model_create(void);
void mars_model_destroy(MarsModel* model);

/* The last failure's message as the error box shows it; "" after a success.
 * It may hold NUL characters (a text read may): mars_model_error_length()
 * gives its length in bytes. */
const char* mars_model_error(const MarsModel* model);

/* The decimal separator for every number read and written: '.' or ','. */
void mars_model_set_decimal_separator(char separator);

/* Evaluates the slider position; on MARS_OK the texts and values below hold
 * its answer, on failure they are empty and zero. */
int mars_model_evaluate(MarsModel* model, int32_t position);
const char* mars_model_time_text(const MarsModel* model);
const char* mars_model_angle_text(const MarsModel* model);
const char* mars_model_diameter_text(const MarsModel* model);
/* The stored time (days), angle (the bubble's place on the chart) and
 * diameter. */
double mars_model_time(const MarsModel* model);
double mars_model_angle(const MarsModel* model);
double mars_model_diameter(const MarsModel* model);
/* The planets in the orbits' plane: 0 Earth x, 1 Earth y, 2 Mars x, 3 Mars y. */
double mars_model_planet(const MarsModel* model, int coordinate);

/* The orbit view's drawing, in pixels of a view `width` x `height` (the
 * origin at its top left, the second axis down), seen from above the Sun
 * (MARS_FRAME_SUN) or from Earth (MARS_FRAME_EARTH), for one position's
 * planets (as mars_model_planet gives them) and the radii and angle offset
 * it was evaluated with. The model keeps the answer; mars_model_orbit_points()
 * gives its MARS_ORBIT_COUNT entries, in their order (valid until the next
 * call on the model). A point that does not exist (no line of sight when the
 * planets coincide) is NaN. */
enum { MARS_FRAME_SUN = 0, MARS_FRAME_EARTH = 1 };
enum {
  MARS_ORBIT_CENTRE_X, MARS_ORBIT_CENTRE_Y, /* the centre of the ring of stars */
  MARS_ORBIT_RING,                          /* its radius */
  MARS_ORBIT_SUN_X, MARS_ORBIT_SUN_Y,
  MARS_ORBIT_EARTH_ORBIT, MARS_ORBIT_MARS_ORBIT, /* the orbits' radii, round the Sun */
  MARS_ORBIT_EARTH_X, MARS_ORBIT_EARTH_Y,
  MARS_ORBIT_MARS_X, MARS_ORBIT_MARS_Y,
  MARS_ORBIT_STAR_X, MARS_ORBIT_STAR_Y,   /* Mars among the stars */
  MARS_ORBIT_SIGHT_X, MARS_ORBIT_SIGHT_Y, /* where the line from Earth through Mars meets the ring */
  MARS_ORBIT_ZERO_X, MARS_ORBIT_ZERO_Y,   /* the chart's angle 0 on the ring */
  MARS_ORBIT_COUNT
};
void mars_model_orbit_view(MarsModel* model, int frame, double width, double height, double r1, double r2,
                           double tetax_0, double earth_x, double earth_y, double mars_x, double mars_y);
const double* mars_model_orbit_points(const MarsModel* model);

/* Where the orbit view writes which way east runs, for the same arguments
 * as mars_model_orbit_view and the word's size in pixels: the arrow beside
 * Mars's mark on the ring and the centre of the word. The model keeps the
 * answer (MARS_EAST_COUNT entries, in their order, valid until the next
 * call on the model); NULL for a NULL model. */
enum { MARS_EAST_TAIL_X, MARS_EAST_TAIL_Y, MARS_EAST_HEAD_X, MARS_EAST_HEAD_Y, MARS_EAST_TEXT_X, MARS_EAST_TEXT_Y,
       MARS_EAST_COUNT };
const double* mars_model_orbit_east(MarsModel* model, int frame, double width, double height, double r1, double r2,
                                    double tetax_0, double earth_x, double earth_y, double mars_x, double mars_y,
                                    double text_width, double text_height);

/* A parameter's text as its edit shows it ("r1", "w2", "n_div", ...), or
 * NULL for no such parameter. */
const char* mars_model_param_text(MarsModel* model, const char* name);
/* A parameter's value (an integer one converted exactly), or NaN for no
 * such parameter: what the window applies, e.g. an axis' limit. */
double mars_model_param_value(const MarsModel* model, const char* name);
/* Reads the text into the parameter (not w2); on failure it keeps its value. */
int mars_model_set_param(MarsModel* model, const char* name, const char* text);
/* w2 from w1, r1 and r2; on failure w2 keeps its value. */
int mars_model_derive_mars_rate(MarsModel* model);

/* The planet presets of the Supervisor page: how many, and each one's name
 * (NULL past the last). */
int mars_model_preset_count(void);
const char* mars_model_preset_name(MarsModel* model, int preset);
/* The text the field's edit shows when the preset is chosen (what Change
 * then reads), or NULL where the preset leaves the field as it is. The
 * model's parameters do not change. */
const char* mars_model_preset_text(MarsModel* model, int preset, const char* name);
/* The series as CSV, every slider position, as `Mars --table` writes it;
 * NULL when memory runs out (or for no model). */
const char* mars_model_table(MarsModel* model);

/* Texts given with their length in bytes, for callers that hand over texts
 * of any size (a web page's pasted text) or with NUL characters in them:
 * each reads exactly `length` bytes, an embedded NUL included (it is part of
 * the text, so "\0" "1" is no number and the message shows both), and is
 * otherwise the call above without "_n". A NULL text is the empty text
 * when its length is 0, no text at all (as above) otherwise. */
size_t mars_model_error_length(const MarsModel* model);
const char* mars_model_param_text_n(MarsModel* model, const char* name, size_t name_length);
double mars_model_param_value_n(const MarsModel* model, const char* name, size_t name_length);
int mars_model_set_param_n(MarsModel* model, const char* name, size_t name_length, const char* text,
                           size_t text_length);
const char* mars_model_preset_text_n(MarsModel* model, int preset, const char* name, size_t name_length);

/* The series in parts, for a caller that writes a long one a part at a
 * time (and can stop between parts), and the parameters copied from one
 * model to another (e.g. one in a worker thread). */

/* The rows of the positions first .. first + count - 1 that lie within
 * 0..n_div, as mars_model_table writes them, after the header when `first`
 * is 0: parts that follow one another make up mars_model_table's text.
 * Out of range: "". NULL when memory runs out, or for a NULL model. */
const char* mars_model_table_rows(MarsModel* model, int32_t first, int32_t count);
/* Stores the value in the parameter exactly, w2 included, as
 * mars_model_param_value gives it: a copy of another model's parameter.
 * MARS_NO_FIELD for no such parameter; MARS_CONVERT_ERROR, and the
 * parameter keeps its value, for a value it cannot hold (not finite, or for
 * an integer one not a whole number in its range); MARS_NO_MODEL for a
 * NULL model. */
int mars_model_set_param_value(MarsModel* model, const char* name, double value);

#ifdef __cplusplus
}
#endif

#endif
