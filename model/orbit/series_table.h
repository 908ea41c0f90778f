#pragma once
// The whole series as a table: for every slider position from 0 to n_div,
// one CSV row with the position, the time, angle and diameter texts exactly
// as the result fields show them, and then the same three values as
// full-precision numbers (the shortest text that reads back to the same
// double).
//
// The decimal separator is the program's; the field separator is the comma,
// or the semicolon when the decimal separator is a comma, so the two never
// clash. A field holding the separator or a quotation mark is quoted.
// A position whose evaluation or texts raise gets a row with the position
// and the error's message (as the error box shows it, full stop rule
// applied) in place of the numbers; the table goes on. A negative n_div
// gives the header alone.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/orbit/orbit_params.h"

namespace mars {

// Receives the table in pieces, in order; returns false to stop writing
// (a failed write).
using TTextSink = std::function<bool(std::string_view piece)>;

// Columns a caller adds after the model's, for rows whose evaluation
// succeeded: their names, and their texts from the time on the
// t_min..t_Max scale and the result.
struct TExtraColumns {
  std::vector<std::string> names;
  std::function<std::vector<std::string>(double scale_time, const TApparentPosition& result)> fields;
};

// Writes the header and every row; returns false when the sink failed.
// Rows go out as they are made, in pieces of about 64 KiB: memory does not
// grow with the number of rows.
bool WriteSeriesTable(const TOrbitParams& params, const TTextSink& sink, const TExtraColumns* extra = nullptr);

// A part of the same table: the header when `first` is 0, then the rows of
// the positions first .. first + count - 1 that lie within 0..n_div (none
// for a negative `first`). Parts that follow one another make up the whole table, so a
// long one can be written a part at a time. Returns false when the sink
// failed.
bool WriteSeriesPart(const TOrbitParams& params, std::int64_t first, std::int64_t count, const TTextSink& sink,
                     const TExtraColumns* extra = nullptr);
// How many rows the table has (positions 0..n_div; none for a negative
// n_div).
std::int64_t SeriesRowCount(const TOrbitParams& params);

// The shortest text that reads back to the same double, with the program's
// decimal separator.
std::string FullPrecisionText(double value);

}  // namespace mars
