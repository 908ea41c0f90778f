/* What the window decides beside the model, through the C interface: the
 * words a screen reader hears of the slider's moment, the orbit view's
 * trail, the sky view's stretch and the chart's bubble, so that the web page
 * says and draws what the desktop's window does (core/ holds the rules).
 *
 * Texts returned belong to the model (or trail) and stay valid until the
 * next call on it. A NULL model or trail is as capi/mars_model.h says: a
 * text NULL, a number NaN, a count 0, a call without an answer does nothing.
 */
#ifndef MARS_CAPI_MARS_WINDOW_H
#define MARS_CAPI_MARS_WINDOW_H

#include <stddef.h>
#include <stdint.h>

#include "capi/mars_model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The last evaluation's moment as the fields show it, "day 64, angle 7.962
 * degrees, angular diameter 0.00361 degrees" ("" after a failing one), and
 * what is announced of it after the slider moved: that and a full stop, or
 * when `animation_ended` is not 0 "Animation ended: " before it ("" when
 * there is no moment). */
const char* mars_window_moment(MarsModel* model);
const char* mars_window_spoken_moment(MarsModel* model, int animation_ended);
/* What is announced as an animation begins: "Animation started." */
const char* mars_window_animation_started(void);

/* The chart's bubble for the last evaluation: MARS_BUBBLE_COUNT entries,
 * centre x and y in the axes' units and the radius in the vertical axis'
 * (all 0 after a failing evaluation). */
enum { MARS_BUBBLE_X, MARS_BUBBLE_Y, MARS_BUBBLE_RADIUS, MARS_BUBBLE_COUNT };
const double* mars_window_bubble(MarsModel* model);

/* The last position of the help's pictures of the orbits: they show the
 * default parameters' trail from position 0 up to the second station. */
int32_t mars_window_help_last_position(void);

/* The sky view's caption: how many times its latitude is drawn taller than
 * its longitude when the rectangle `left`..`right` x `bottom`..`top`
 * (degrees) fills a plot of `plot_width` x `plot_height` pixels, with two
 * significant digits ("2.5"), or "" when it is to scale within 5 %. */
const char* mars_window_sky_stretch(MarsModel* model, double left, double right, double bottom, double top,
                                    double plot_width, double plot_height);

/* The views' descriptions and the texts that name the planet, from their
 * words (UTF-8 with their lengths, as the layout gives them) and the parts
 * shown (core/view_words.h): the text with its lowest marker (%1) filled
 * with the planet; the chart's bubble (`shown` 0: none; else at `angle`);
 * the orbit view (`shown` 0: no position yet; else the angle field's text,
 * "" off the scale, and the trail's samples); the sky view, whose
 * `stations` hold each station's text followed by a NUL. */
const char* mars_window_planet_text(MarsModel* model, const char* text, size_t text_length, const char* planet,
                                    size_t planet_length);
const char* mars_window_chart_description(MarsModel* model, const char* not_shown, size_t not_shown_length,
                                          const char* at, size_t at_length, const char* off_scale,
                                          size_t off_scale_length, const char* planet, size_t planet_length,
                                          int shown, double angle);
const char* mars_window_orbit_description(MarsModel* model, const char* seen, size_t seen_length,
                                          const char* nothing_yet, size_t nothing_yet_length, const char* sight,
                                          size_t sight_length, const char* off_scale, size_t off_scale_length,
                                          const char* not_to_scale, size_t not_to_scale_length, const char* planet,
                                          size_t planet_length, int shown, const char* angle, size_t angle_length,
                                          size_t trail_samples);
const char* mars_window_sky_description(MarsModel* model, const char* planet, size_t planet_length,
                                        size_t real_positions, size_t model_positions, const char* stations,
                                        size_t stations_length);

/* The error box's text of a message (UTF-8, `length` bytes, NUL characters
 * kept): the message with a full stop appended when its last character's
 * code is above the full stop's ("abc" -> "abc.", "x)" and "" unchanged),
 * and its length in bytes. Valid until a call of either with another text
 * (asking for the length of the same text keeps it); a NULL text is "". */
const char* mars_window_error_box_text(const char* text, size_t length);
size_t mars_window_error_box_text_length(const char* text, size_t length);

/* The factor a caption `width` pixels wide is drawn with in the `room` its
 * row leaves it (0: no limit): 1 when narrower than the room, else
 * (room - 1) / width, but at least 0.5. */
double mars_window_caption_scale(double width, double room);

/* The slider min..max along the travel of its thumb's centre, `length`
 * pixels from Min to Max: the whole pixel of `position` (clamped; `length`
 * taken whole), the position nearest to `offset` pixels along it (clamped),
 * and where a click at `offset` beside the thumb at `position` moves it (a
 * page step of 2 towards the click's nearest position, none when that is
 * `position`). */
enum { MARS_SLIDER_LINE_STEP = 1, MARS_SLIDER_PAGE_STEP = 2 };
int32_t mars_window_slider_offset(int32_t min, int32_t max, int32_t position, int32_t length);
int32_t mars_window_slider_position_at(int32_t min, int32_t max, double offset, double length);
int32_t mars_window_slider_page_step(int32_t min, int32_t max, int32_t position, double offset, double length);

/* The orbit view's trail: the positions the slider showed since the last
 * "Animate" or Change, oldest first, at most MARS_TRAIL_LIMIT (at the limit
 * the older half goes). Its generation changes whenever samples are taken
 * away (a clear, or the oldest going): whoever keeps something per sample
 * (a drawing) starts again then. */
typedef struct MarsTrail MarsTrail;
enum { MARS_TRAIL_LIMIT = 20000 };
/* An empty trail; NULL when memory runs out. */
MarsTrail* mars_trail_create(void);
void mars_trail_destroy(MarsTrail* trail);
void mars_trail_clear(MarsTrail* trail);
/* A position shown, with its planets (as mars_model_planet gives them). */
void mars_trail_add(MarsTrail* trail, int32_t position, double earth_x, double earth_y, double mars_x,
                    double mars_y);
size_t mars_trail_count(const MarsTrail* trail);
double mars_trail_generation(const MarsTrail* trail);
/* The samples from `first` on (mars_trail_count() - first of them, none
 * when `first` is past the last), MARS_TRAIL_ENTRIES entries each, in their
 * order; MARS_TRAIL_JOINED is 1 where the trail's line joins the sample to
 * the one before it (neighbouring positions: a jump leaves a gap), else 0.
 * Valid until the next call on the trail; NULL for a NULL trail.
 * mars_trail_samples_count() says how many samples the answer holds (0 when
 * memory runs out). */
enum {
  MARS_TRAIL_POSITION, MARS_TRAIL_EARTH_X, MARS_TRAIL_EARTH_Y, MARS_TRAIL_MARS_X, MARS_TRAIL_MARS_Y,
  MARS_TRAIL_JOINED, MARS_TRAIL_ENTRIES
};
const double* mars_trail_samples(MarsTrail* trail, size_t first);
size_t mars_trail_samples_count(const MarsTrail* trail);

/* --- Start-up and Change (core/change_walk.h): the walk over the parameter
 * rows, one step at a time, which the page performs on its controls in the
 * order given. A MarsChange holds the window's state that the walk touches
 * (the slider's range and position, the chart's four axes, the timer's
 * interval: set them as the page has them before a walk), the edits' texts
 * by field name, and the walk under way on a model (the model must outlive
 * it). NULL changes and models are as above. */
typedef struct MarsChange MarsChange;
enum {
  MARS_CHANGE_DONE,            /* the walk is over (also after an error) */
  MARS_CHANGE_SLIDER_MAX,      /* the slider's maximum is the value (it ignores one below its minimum: no step) */
  MARS_CHANGE_AXIS_MINIMUM,    /* mars_change_axis() takes the value as its minimum */
  MARS_CHANGE_AXIS_MAXIMUM,    /* ... as its maximum */
  MARS_CHANGE_TIMER_INTERVAL,  /* the timer's interval is the value, ms (a step only when it changes) */
  MARS_CHANGE_SHOW_FIELD,      /* the edit mars_change_edit() shows the text */
  MARS_CHANGE_ERROR            /* the walk ends here; the error box shows the text */
};
enum { MARS_AXIS_LEFT, MARS_AXIS_RIGHT, MARS_AXIS_BOTTOM, MARS_AXIS_TOP, MARS_AXIS_COUNT };
/* A slider 0..0 at 0, axes 0..0, interval 0, no texts; NULL when memory runs out. */
MarsChange* mars_change_create(void);
void mars_change_destroy(MarsChange* change);
void mars_change_set_slider(MarsChange* change, int32_t min, int32_t max, int32_t position);
/* An axis out of range does nothing. */
void mars_change_set_axis(MarsChange* change, int32_t axis, double minimum, double maximum);
void mars_change_set_timer(MarsChange* change, uint32_t interval);
/* The edit's text of the field of that name, kept for the walks after; a
 * field without one reads as "". MARS_INVALID_OP for no such field. */
int mars_change_set_text_n(MarsChange* change, const char* field, size_t field_length, const char* text,
                           size_t text_length);
/* A walk on the model's parameters: Change (each field's text read) or,
 * when `start_up` is not 0, start-up (each field's default). */
void mars_change_begin(MarsChange* change, MarsModel* model, int32_t start_up);
/* The next step (MARS_CHANGE_...), and its parts: the axis (MARS_AXIS_...),
 * the value (the slider's maximum, the axis' limit, the interval), the edit's
 * component name ("" for none) and the text with its length in bytes. */
int32_t mars_change_next(MarsChange* change);
int32_t mars_change_axis(const MarsChange* change);
double mars_change_value(const MarsChange* change);
const char* mars_change_edit(const MarsChange* change);
const char* mars_change_text(const MarsChange* change);
size_t mars_change_text_length(const MarsChange* change);

#ifdef __cplusplus
}
#endif

#endif
