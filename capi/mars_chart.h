/* The chart's axes through the C interface: the rules the desktop's chart
 * follows (core/chart/), for a page that draws a chart of its own with a
 * bottom and a left axis. It draws and binds; what the ticks are, how they
 * are written, where a value is drawn, what a range refuses and what a
 * zoom or a scroll does come from here.
 *
 * Pure calls: the range checks and the value<->pixel mapping. A MarsChart
 * holds the rest: the last ticks asked for with their labels, the ranges of
 * its two axes, its plot area and its zoom and scroll. Arrays returned are a
 * pointer and a count (the count given with the call), and like texts belong
 * to the chart and stay valid until the next call on it.
 *
 * A NULL chart is no failure of the program: a count is 0, a pointer or a
 * text NULL, a "changed" answer 0; a call without an answer does nothing.
 */
#ifndef MARS_CAPI_MARS_CHART_H
#define MARS_CAPI_MARS_CHART_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MarsChart MarsChart;

/* A chart whose axes both range over 0..1, no ticks, no plot area; NULL when
 * memory runs out. */
MarsChart* mars_chart_create(void);
void mars_chart_destroy(MarsChart* chart);

/* Round tick values from minimum to maximum, at most about max_ticks of them
 * (an empty or invalid range gives its minimum only; a max_ticks above
 * MARS_CHART_MAX_TICKS counts as that many, which no screen needs): their
 * count, the values through mars_chart_tick_values() and each one's label
 * through mars_chart_tick_label() (NULL for an index out of range). */
enum { MARS_CHART_MAX_TICKS = 10000 };
int32_t mars_chart_ticks(MarsChart* chart, double minimum, double maximum, int32_t max_ticks);
const double* mars_chart_tick_values(const MarsChart* chart);
const char* mars_chart_tick_label(const MarsChart* chart, int32_t index);
/* Any value's label, as a tick's is written ("1e+10", "0.0001"). */
const char* mars_chart_label(MarsChart* chart, double value);

/* Why an axis refuses a new minimum (against its maximum) or a new maximum
 * (against its minimum), as the error box shows it: "Axis Minimum Value must
 * be <= Maximum." and "Axis Maximum Value must be >= Minimum."; "" when it
 * takes the value. Static texts. */
const char* mars_chart_minimum_refusal(double value, double maximum);
const char* mars_chart_maximum_refusal(double value, double minimum);

/* The pixel of a value and the value at a pixel, for an axis from minimum
 * (at pixel_start: the plot's left edge, or its bottom edge for a vertical
 * axis) to maximum (at pixel_end), in the desktop's 80-bit arithmetic: an
 * empty range maps every value to the middle and every pixel to its
 * minimum; a value or pixel that is not finite comes back as it is. */
double mars_chart_to_pixel(double minimum, double maximum, double pixel_start, double pixel_end, double value);
double mars_chart_to_value(double minimum, double maximum, double pixel_start, double pixel_end, double pixel);

/* The chart's ranges: MARS_CHART_RANGE_COUNT entries in this order. */
enum {
  MARS_CHART_BOTTOM_MINIMUM, MARS_CHART_BOTTOM_MAXIMUM, MARS_CHART_LEFT_MINIMUM, MARS_CHART_LEFT_MAXIMUM,
  MARS_CHART_RANGE_COUNT
};
void mars_chart_set_ranges(MarsChart* chart, double bottom_minimum, double bottom_maximum, double left_minimum,
                           double left_maximum);
const double* mars_chart_ranges(const MarsChart* chart);
/* The plot area in pixels (the origin at the top left, the second axis
 * down), where zoom and scroll map between pixels and values. */
void mars_chart_set_plot(MarsChart* chart, double left, double top, double width, double height);

/* Zoom (a left-button drag) and scroll (a right-button drag), as the
 * desktop's chart does them: a drag that ends more than 16 pixels away both
 * ways zooms to the dragged rectangle when it ends to the right of its
 * start, else brings back the ranges saved at the first zoom or scroll
 * (if any); a scroll moves both axes with the pointer while it is inside the
 * plot area. mars_chart_zoom_end() and mars_chart_scroll_move() return 1
 * when the ranges changed (read them again), else 0.
 * mars_chart_dragged() gives the rectangle being dragged, 4 entries (left,
 * top, width, height), or NULL when no drag is under way.
 * mars_chart_cancel() ends a drag and a scroll without a change. */
void mars_chart_zoom_begin(MarsChart* chart, double x, double y);
void mars_chart_zoom_move(MarsChart* chart, double x, double y);
int32_t mars_chart_zoom_end(MarsChart* chart, double x, double y);
const double* mars_chart_dragged(MarsChart* chart);
void mars_chart_scroll_begin(MarsChart* chart, double x, double y);
int32_t mars_chart_scroll_move(MarsChart* chart, double x, double y);
void mars_chart_scroll_end(MarsChart* chart);
void mars_chart_cancel(MarsChart* chart);

/* ---- The chart's layout ----
 * Where everything of the chart goes in a widget, as the desktop's chart lays it out:
 * the title's line, the plot area, the ticks of the bottom and the left axis
 * (for the chart's ranges) and the place of each label, kept inside the
 * widget. Texts are measured by the caller, once: the height of a line of
 * the chart's font and the advance in pixels of each character a label is
 * written with, MARS_CHART_LABEL_ALPHABET's in that order (a label is as
 * wide as its characters' advances together, rounded to a whole pixel).
 * Until then every advance is 0 and a line 1 pixel high. A line height is
 * taken in whole pixels from 1 to 1000 (a fraction dropped, beyond: the
 * nearer end); an advance that is no number from 0 to 1000 counts as 0 or
 * 1000, a missing one as 0.
 *
 * mars_chart_lay_out() lays the chart out in a widget of width x height
 * pixels (sizes that are no number from 0 to 100000 count as 0 or 100000),
 * with a title's line above the plot when has_title is nonzero; the
 * results stay until the next call of it:
 * mars_chart_layout_rects() gives MARS_CHART_LAYOUT_RECT_ENTRIES entries,
 * the title's line (the title centred in it) and the plot area, each as
 * left, top, width, height; for MARS_CHART_AXIS_BOTTOM or _LEFT,
 * mars_chart_layout_tick_count() the axis' ticks (0 for another axis),
 * mars_chart_layout_ticks() MARS_CHART_TICK_ENTRIES entries per tick (its
 * value, and its label's left, top, width and height) and
 * mars_chart_layout_label() each tick's label (NULL for an index or axis out
 * of range). mars_chart_set_plot() is left to the caller. */
#define MARS_CHART_LABEL_ALPHABET "0123456789.-+eainf"
enum { MARS_CHART_LABEL_ALPHABET_LENGTH = 18 };
/* MARS_CHART_LABEL_ALPHABET, for a caller that reads no C header. */
const char* mars_chart_label_alphabet(void);
void mars_chart_set_font(MarsChart* chart, double line_height, const double* advances, int32_t count);
void mars_chart_lay_out(MarsChart* chart, double width, double height, int32_t has_title);
enum { MARS_CHART_LAYOUT_TITLE = 0, MARS_CHART_LAYOUT_PLOT = 4, MARS_CHART_LAYOUT_RECT_ENTRIES = 8 };
const double* mars_chart_layout_rects(const MarsChart* chart);
enum { MARS_CHART_AXIS_BOTTOM, MARS_CHART_AXIS_LEFT };
enum {
  MARS_CHART_TICK_VALUE, MARS_CHART_TICK_LABEL_LEFT, MARS_CHART_TICK_LABEL_TOP, MARS_CHART_TICK_LABEL_WIDTH,
  MARS_CHART_TICK_LABEL_HEIGHT, MARS_CHART_TICK_ENTRIES
};
int32_t mars_chart_layout_tick_count(const MarsChart* chart, int32_t axis);
const double* mars_chart_layout_ticks(const MarsChart* chart, int32_t axis);
const char* mars_chart_layout_label(const MarsChart* chart, int32_t axis, int32_t index);

#ifdef __cplusplus
}
#endif

#endif
