/* The real sky through the C interface (the web edition's supervisor mode):
 * dates, a planet's events (Mars's oppositions to begin with), their list
 * with its figures and marks, and the paths of the real planet and of the
 * circular model on the sky, for a MarsModel (capi/mars_model.h), whose
 * parameters the model's path follows. Built where libnova is.
 *
 * Dates are Julian days (UT); texts belong to the model and stay valid
 * until the next call on it.
 *
 * A Julian day given must have a calendar date: finite, its minute in the
 * years 0000 to 9999 (Julian days 1721059.5 to 5373484.5, the end
 * excluded). Any other (NaN, infinite, 1e15) is refused: a status or NULL
 * with MARS_NO_DATE's message in mars_model_error(), "Julian day 1e+15 is
 * outside the years 0000 to 9999 the calendar covers.", or NaN for a
 * number. A NULL model is as capi/mars_model.h says.
 */
#ifndef MARS_CAPI_MARS_SKY_H
#define MARS_CAPI_MARS_SKY_H

#include <stddef.h>
#include <stdint.h>

#include "capi/mars_model.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The planet whose real sky the calls below give (events, paths, marks,
 * constellation, descriptions), by its name as the presets write it
 * ("Jupiter", `length` bytes): 1 when it has a real sky here, 0 when
 * Mars's stands in (another name, or a planet whose theory is not loaded);
 * Mars to begin with. The paths and lists made before stay as they are. */
int32_t mars_sky_set_planet(MarsModel* model, const char* name, size_t length);
/* 1 when the real sky's planet is an inner one (its events the inferior
 * conjunctions), 0 for an outer one (oppositions) or a NULL model. */
int32_t mars_sky_planet_is_inner(const MarsModel* model);
/* The planet's number (0 Mercury, 1 Venus, 2 Mars, ... 6 Neptune) by its
 * name as the presets write it, whatever is loaded; -1 for another name.
 * The web edition carries no planet's theory in its module: each comes in
 * a module of its own, which the page loads and hands in as
 * Module.marsTheories[number] before it calls mars_sky_use_theory(number):
 * from then on the planet has its real sky. Elsewhere every theory is built
 * in and mars_sky_use_theory does nothing. */
int32_t mars_sky_planet_number(const char* name, size_t length);
void mars_sky_use_theory(int32_t planet);

/* The Julian day at 0h UT of today's date, by the system clock. */
double mars_sky_today(void);
/* "YYYY-MM-DD" of the day a Julian day falls in; NULL for a day without a
 * calendar date. */
const char* mars_sky_date_text(MarsModel* model, double julian_day);

/* Reads a date as the real sky's date field takes it ("YYYY-MM-DD", or
 * "next": the next opposition from `today`, which then must have a
 * calendar date: MARS_NO_DATE otherwise; a typed date does not read it). On MARS_OK the day is mars_sky_read_day();
 * on failure mars_model_error() is the error box's message. The "_n" form
 * reads `length` bytes, as capi/mars_model.h's "_n" calls do. */
int mars_sky_read_date(MarsModel* model, const char* text, double today);
int mars_sky_read_date_n(MarsModel* model, const char* text, size_t length, double today);
double mars_sky_read_day(const MarsModel* model);

/* The planet's events (oppositions, or inferior conjunctions) one after
 * another, each to a minute: the first on or after `julian_day`, then each
 * following one; NaN once they pass the calendar's last year (or before a
 * day with a calendar date was given). */
int mars_sky_oppositions_from(MarsModel* model, double julian_day);
double mars_sky_next_opposition(MarsModel* model);

/* The list of the real sky's planet's events (oppositions, or inferior
 * conjunctions) from `from` (included) to `to` (excluded), Julian days, as
 * the desktop's list finds them (sky/event_list.h): each step one search.
 * mars_sky_events_from starts it (MARS_NO_DATE for a day without a calendar
 * date; the list is then empty); mars_sky_events_step makes one search and
 * gives 1 when it added an event, whose figures mars_sky_event_added gives
 * (MARS_SKY_EVENT_DAY: the event, to a minute; _DIAMETER: the apparent
 * diameter at closest approach, ″; _DISTANCE: the distance then, AU; NaN
 * for another entry or before one was added), and 0 otherwise. The step's
 * marks: the events (by their place in the list from 0) now known to be the
 * closest of their cycle, each given once. Complete: 1 once every event and
 * every mark is given (or without a list). */
enum { MARS_SKY_EVENT_DAY, MARS_SKY_EVENT_DIAMETER, MARS_SKY_EVENT_DISTANCE };
int mars_sky_events_from(MarsModel* model, double from, double to);
int32_t mars_sky_events_step(MarsModel* model);
double mars_sky_event_added(const MarsModel* model, int32_t entry);
int32_t mars_sky_events_marked_count(const MarsModel* model);
int32_t mars_sky_events_marked(const MarsModel* model, int32_t index);
int32_t mars_sky_events_complete(const MarsModel* model);
/* The list's texts, as the desktop's list shows and says them: an event's
 * figure (MARS_SKY_EVENT_DIAMETER: "25.1″", _DISTANCE: "0.3727 AU"; NULL
 * for another entry), what a screen reader says of its row (the date's
 * text, `date_length` bytes, with both figures, and that it is the closest
 * of its cycle when `marked` is 1), and the list's words by
 * MARS_SKY_LIST_*: its columns' headers, the mark, and its name for an
 * outer and an inner planet (NULL for another number). */
enum {
  MARS_SKY_LIST_DATE, MARS_SKY_LIST_DIAMETER, MARS_SKY_LIST_DISTANCE, MARS_SKY_LIST_CLOSEST, MARS_SKY_LIST_MARK,
  MARS_SKY_LIST_OPPOSITION, MARS_SKY_LIST_CONJUNCTION, MARS_SKY_LIST_WORDS
};
const char* mars_sky_event_figure(MarsModel* model, int32_t entry, double value);
const char* mars_sky_event_spoken(MarsModel* model, const char* date, size_t date_length, double diameter,
                                  double distance, int32_t marked);
const char* mars_sky_list_words(MarsModel* model, int32_t which);

/* The paths over the slider's span with the model's parameters, day t_0 on
 * `julian_day`: path 0 the circular model's, path 1 the real planet's; each
 * point's longitude (coordinate 0, degrees from its place on that day) and
 * latitude (1). Then the marks along the real path (months and stations):
 * the index of their point, their text, and whether each is a station.
 * A day refused leaves no paths and no marks. */
int mars_sky_paths(MarsModel* model, double julian_day);
int mars_sky_path_count(const MarsModel* model, int path);
double mars_sky_path_point(const MarsModel* model, int path, int index, int coordinate);
int mars_sky_mark_count(const MarsModel* model);
int mars_sky_mark_index(const MarsModel* model, int mark);
int mars_sky_mark_is_station(const MarsModel* model, int mark);
const char* mars_sky_mark_text(const MarsModel* model, int mark);
/* The texts the help's activities fill in (their page's markers %1, %2,
 * ...), worked out from the model's parameters and the real oppositions of
 * 2027 and 2035: the number of texts (a dash stands for each number the
 * parameters do not give), then each one by its index from 0. */
int mars_sky_activities(MarsModel* model);
const char* mars_sky_activity_text(const MarsModel* model, int index);
/* The real planet at model time `time` (days from t_0) on the date of the
 * last paths: coordinate 0 its longitude as above, 1 its latitude; NaN
 * where that moment has no calendar date. */
double mars_sky_real_at(const MarsModel* model, double time, int coordinate);

/* The sky view's rectangle for the last paths, degrees (core/sky_path_rule.h):
 * MARS_SKY_RECT_COUNT entries, every point of both paths with its margins,
 * at least a degree high with the ecliptic in the middle; NULL for a NULL
 * model. Valid until the next call on the model. */
enum { MARS_SKY_RECT_LEFT, MARS_SKY_RECT_RIGHT, MARS_SKY_RECT_BOTTOM, MARS_SKY_RECT_TOP, MARS_SKY_RECT_COUNT };
const double* mars_sky_shown_rect(MarsModel* model);

/* The sky view's layout in a widget (core/sky_layout.h) for the last paths,
 * in pixels: the front end measures the texts in its font and draws what
 * this gives.
 * The font: a line's height and the widths of texts, `widths[0]` that of
 * mars_sky_latitude_room(), then each mark's text's (mars_sky_mark_text) in
 * the marks' order (missing ones count as 0); a mark's label is a line high.
 * The present moment: the real planet's longitude and latitude and the
 * model's, degrees (NaN where not shown). */
const char* mars_sky_latitude_room(void);
void mars_sky_set_font(MarsModel* model, double line_height, const double* widths, int32_t count);
void mars_sky_set_now(MarsModel* model, double real_longitude, double real_latitude, double model_longitude,
                      double model_latitude);
/* Lays out a widget of `width` x `height` pixels whose model is `planet`'s
 * (`planet_length` bytes): 1 when there is room for the plot, 0 when only
 * the background is drawn (and nothing else is laid out). The answers below
 * stay valid until the next call on the model. */
int32_t mars_sky_lay_out(MarsModel* model, double width, double height, const char* planet, size_t planet_length);
/* MARS_SKY_LAYOUT_ENTRIES entries: the plot's and the caption's rectangles
 * (left, top, width, height; the caption from its top left corner, cut to
 * its width), the ecliptic's ends, the present moment's two points (NaN
 * where not shown) and their radius. */
enum {
  MARS_SKY_LAYOUT_PLOT = 0, MARS_SKY_LAYOUT_CAPTION = 4, MARS_SKY_LAYOUT_ECLIPTIC = 8,
  MARS_SKY_LAYOUT_REAL_NOW = 12, MARS_SKY_LAYOUT_MODEL_NOW = 14, MARS_SKY_LAYOUT_NOW_RADIUS = 16,
  MARS_SKY_LAYOUT_ENTRIES = 17
};
const double* mars_sky_layout(const MarsModel* model);
const char* mars_sky_layout_caption(const MarsModel* model);
/* The degree scales' lines, `axis` MARS_SKY_ACROSS (longitudes: x) or
 * MARS_SKY_UP (latitudes: y): MARS_SKY_LINE_ENTRIES entries each, the value,
 * where it crosses the plot and its label's rectangle (a longitude's label
 * centred at its top, a latitude's right-aligned and centred across it). */
enum { MARS_SKY_ACROSS, MARS_SKY_UP };
enum {
  MARS_SKY_LINE_VALUE, MARS_SKY_LINE_AT, MARS_SKY_LINE_LABEL_LEFT, MARS_SKY_LINE_LABEL_TOP, MARS_SKY_LINE_LABEL_WIDTH,
  MARS_SKY_LINE_LABEL_HEIGHT, MARS_SKY_LINE_ENTRIES
};
int32_t mars_sky_layout_line_count(const MarsModel* model, int32_t axis);
const double* mars_sky_layout_lines(const MarsModel* model, int32_t axis);
const char* mars_sky_layout_line_label(const MarsModel* model, int32_t axis, int32_t index);
/* A path's finite points in pixels (path as mars_sky_path_count's), x and
 * y each. */
int32_t mars_sky_layout_path_count(const MarsModel* model, int32_t path);
const double* mars_sky_layout_path(const MarsModel* model, int32_t path);
/* The marks as drawn, in the order drawn (the stations first):
 * MARS_SKY_MARK_ENTRIES entries each: the mark's number (as
 * mars_sky_mark_text takes it), its circle's centre and radius, 1 for a
 * station, and 1 with its label's rectangle (its text centred in it) or 0
 * when the label is left out. */
enum {
  MARS_SKY_MARK_NUMBER, MARS_SKY_MARK_X, MARS_SKY_MARK_Y, MARS_SKY_MARK_RADIUS, MARS_SKY_MARK_STATION,
  MARS_SKY_MARK_LABELLED, MARS_SKY_MARK_LABEL_LEFT, MARS_SKY_MARK_LABEL_TOP, MARS_SKY_MARK_LABEL_WIDTH,
  MARS_SKY_MARK_LABEL_HEIGHT, MARS_SKY_MARK_ENTRIES
};
int32_t mars_sky_layout_mark_count(const MarsModel* model);
const double* mars_sky_layout_marks(const MarsModel* model);

/* The bright stars behind the paths (sky/star_catalogue.h), precessed to
 * the date of the last paths once, when they are made. How the view is
 * turned (core/sky_facing.h): 0 as a map (the start), 1 facing south from
 * the northern hemisphere, 2 facing north from the southern; another
 * number leaves it as it is. The switch's entry for each, and the words
 * added to the view's description and to the chart's title while it is
 * turned ("" for the map); NULL for a NULL model or another number. */
void mars_sky_set_facing(MarsModel* model, int32_t facing);
const char* mars_sky_facing_choice(MarsModel* model, int32_t facing);
const char* mars_sky_facing_description(MarsModel* model, int32_t facing);
const char* mars_sky_chart_facing_note(MarsModel* model, int32_t facing);
/* The constellation the real planet is in at model time `time` on the date of
 * the last paths ("" where none), laid out with the view from then on
 * (its label in the plot's corner), and the sentence the description adds. */
const char* mars_sky_constellation(MarsModel* model, double time);
const char* mars_sky_constellation_description(MarsModel* model);
/* The sky view's accessible description for the last paths, whose model is
 * `planet`'s (`planet_length` bytes), as mars_window_sky_description words
 * it, with the constellation's and the view's turn's sentences: the
 * desktop view's. */
const char* mars_sky_view_description(MarsModel* model, const char* planet, size_t planet_length);
/* The stars in view as laid out, brightest first: MARS_SKY_STAR_ENTRIES
 * entries each, the dot's centre and radius, and 1 with its name's
 * rectangle (the name left-aligned in it, mars_sky_layout_star_name) or 0.
 * A name's width is estimated from its length (the page measures no star
 * names). The constellation's label and its rectangle (the text
 * right-aligned in it), NaN without one. */
enum {
  MARS_SKY_STAR_X, MARS_SKY_STAR_Y, MARS_SKY_STAR_RADIUS, MARS_SKY_STAR_LABELLED, MARS_SKY_STAR_LABEL_LEFT,
  MARS_SKY_STAR_LABEL_TOP, MARS_SKY_STAR_LABEL_WIDTH, MARS_SKY_STAR_LABEL_HEIGHT, MARS_SKY_STAR_ENTRIES
};
int32_t mars_sky_layout_star_count(const MarsModel* model);
const double* mars_sky_layout_stars(const MarsModel* model);
const char* mars_sky_layout_star_name(const MarsModel* model, int32_t star);
const char* mars_sky_layout_constellation(const MarsModel* model);
const double* mars_sky_layout_constellation_rect(const MarsModel* model);

/* ---- The trace on the chart (core/chart_trace.h) ----
 * The bubbles of the last animation, kept on the chart as a fading trace
 * when the page's option is on, with the model's two stations and its
 * opposition marked once the animation has passed them.
 * mars_sky_trace_start() begins a trace at slider `position` (the
 * animation's start): the marks of the model's loop, labelled with their
 * day on the slider's scale ("station, day 64") or, once the real sky's
 * paths are shown (mars_sky_paths), with their dates; parameters without a
 * loop give no marks. mars_sky_trace_add() keeps the bubble the chart shows
 * at `position` (a position shown again adds nothing), mars_sky_trace_clear()
 * forgets the trace. mars_sky_trace_bubbles() gives the bubbles oldest
 * first, MARS_SKY_TRACE_BUBBLE_ENTRIES each (centre, radius in the chart's
 * units, and the opacity of the bubble's colour, 0..1), their count from
 * mars_sky_trace_bubble_count(); mars_sky_trace_marks() the marks passed,
 * MARS_SKY_TRACE_MARK_ENTRIES each (the bubble's centre there and its
 * slider position), their count from mars_sky_trace_mark_count() and each
 * one's label from mars_sky_trace_mark_label() (NULL out of range). */
enum { MARS_SKY_TRACE_X, MARS_SKY_TRACE_Y, MARS_SKY_TRACE_RADIUS, MARS_SKY_TRACE_OPACITY, MARS_SKY_TRACE_BUBBLE_ENTRIES };
enum { MARS_SKY_TRACE_MARK_X, MARS_SKY_TRACE_MARK_Y, MARS_SKY_TRACE_MARK_POSITION, MARS_SKY_TRACE_MARK_ENTRIES };
void mars_sky_trace_start(MarsModel* model, int32_t position, double x, double y, double radius);
void mars_sky_trace_add(MarsModel* model, int32_t position, double x, double y, double radius);
void mars_sky_trace_clear(MarsModel* model);
int32_t mars_sky_trace_bubble_count(MarsModel* model);
const double* mars_sky_trace_bubbles(const MarsModel* model);
int32_t mars_sky_trace_mark_count(MarsModel* model);
const double* mars_sky_trace_marks(const MarsModel* model);
const char* mars_sky_trace_mark_label(const MarsModel* model, int32_t index);

/* ---- The worksheet's table (sky/loop_summary.h) ----
 * The figures of the retrograde loop the worksheet prints, as the
 * desktop's: `which` MARS_SKY_LOOP_MODEL the model's with its parameters
 * (the stations in days from opposition), MARS_SKY_LOOP_REAL the real
 * planet's around the opposition nearest to the shown paths' day t_0 (the
 * stations as Julian days, mars_sky_date_text() writes them).
 * MARS_SKY_LOOP_ENTRIES entries, or NULL where there is none (parameters
 * the model cannot evaluate near opposition, no paths shown). */
enum { MARS_SKY_LOOP_MODEL, MARS_SKY_LOOP_REAL };
enum {
  MARS_SKY_LOOP_FIRST_STATION, MARS_SKY_LOOP_SECOND_STATION, MARS_SKY_LOOP_RETROGRADE_DAYS,
  MARS_SKY_LOOP_RETROGRADE_ARC, MARS_SKY_LOOP_ENTRIES
};
const double* mars_sky_loop(MarsModel* model, int32_t which);
/* The worksheet's parameters, one line each as the desktop's prints them
 * ("name = text unit": the model's text of the field with its unit in
 * the language), every field of the model in its order: their count, and
 * each by its index (NULL out of range). */
int32_t mars_sky_worksheet_param_count(void);
const char* mars_sky_worksheet_param(MarsModel* model, int32_t index);

#ifdef __cplusplus
}
#endif

#endif
