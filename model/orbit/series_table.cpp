#include "model/orbit/series_table.h"

#include <algorithm>
#include <exception>

#include "model/orbit/apparent_position.h"
#include "model/text/decimal_separator.h"
#include "model/text/shortest_text.h"
#include "model/errors.h"
#include "model/numeric/extended.h"

namespace mars {
namespace {

constexpr std::size_t kPiece = 64 * 1024;

class Row {
 public:
  Row(std::string& out, char separator) : out_(out), separator_(separator) {}
  // A number's text: digits, signs, the decimal separator and E never
  // clash with the field separator.
  void Number(std::string_view text) {
    if (!first_) out_ += separator_;
    first_ = false;
    out_ += text;
  }
  // Any text, quoted when it holds the separator, a quotation mark or a
  // line break.
  void Field(std::string_view text) {
    const char specials[] = {separator_, '"', '\n', '\r'};
    if (text.find_first_of(std::string_view(specials, sizeof specials)) == std::string_view::npos) {
      Number(text);
      return;
    }
    if (!first_) out_ += separator_;
    first_ = false;
    out_ += '"';
    for (char c : text) {
      if (c == '"') out_ += '"';
      out_ += c;
    }
    out_ += '"';
  }
  void End() { out_ += '\n'; }

 private:
  std::string& out_;
  char separator_;
  bool first_ = true;
};

// The shortest text that reads back to the same double, with the program's
// decimal separator.
std::string FullPrecision(double value, char decimal) {
  std::string text = ShortestText(value);
  for (char& c : text) {
    if (c == '.') c = decimal;
  }
  return text;
}

// The time on the t_min..t_Max scale, as its text shows it, stored.
double ScaleTime(const TOrbitParams& params, const TApparentPosition& r) {
  return ToReal(Extended(r.time) + params.t_0);
}

}  // namespace

std::string FullPrecisionText(double value) { return FullPrecision(value, DecimalSeparator()); }

std::int64_t SeriesRowCount(const TOrbitParams& params) {
  return params.n_div < 0 ? 0 : std::int64_t{params.n_div} + 1;
}

bool WriteSeriesTable(const TOrbitParams& params, const TTextSink& sink, const TExtraColumns* extra) {
  return WriteSeriesPart(params, 0, SeriesRowCount(params), sink, extra);
}

bool WriteSeriesPart(const TOrbitParams& params, std::int64_t first, std::int64_t count, const TTextSink& sink,
                     const TExtraColumns* extra) {
  const char decimal = DecimalSeparator();
  const char separator = decimal == ',' ? ';' : ',';
  std::string out;
  out.reserve(kPiece + 256);
  if (first == 0) {
    Row header(out, separator);
    for (std::string_view name : {"position", "time", "angle", "diameter", "time value", "angle value",
                                  "diameter value"}) {
      header.Field(name);
    }
    if (extra != nullptr) {
      for (const std::string& name : extra->names) header.Field(name);
    }
    header.End();
  }
  // The positions first .. first + count - 1 within 0..n_div, without
  // overflow for any first and count.
  const std::int64_t rows = SeriesRowCount(params);
  const std::int64_t begin = std::clamp<std::int64_t>(first, 0, rows);
  const std::int64_t end = first < 0 ? begin : begin + std::clamp<std::int64_t>(count, 0, rows - begin);
  for (std::int64_t position = begin; position < end; ++position) {
    const std::size_t row_start = out.size();
    Row row(out, separator);
    row.Number(std::to_string(position));
    try {
      const TApparentPosition r = EvaluatePosition(params, static_cast<std::int32_t>(position));
      const std::string time = TimeText(params, r);
      const std::string angle = AngleText(r);
      const std::string diameter = DiameterText(r);
      row.Number(time);
      row.Number(angle);
      row.Number(diameter);
      const double scale_time = ScaleTime(params, r);
      row.Number(FullPrecision(scale_time, decimal));
      row.Number(FullPrecision(r.angle, decimal));
      row.Number(FullPrecision(r.diameter, decimal));
      if (extra != nullptr) {
        for (const std::string& field : extra->fields(scale_time, r)) row.Field(field);
      }
    } catch (const Exception& error) {
      out.resize(row_start);
      Row failed(out, separator);
      failed.Number(std::to_string(position));
      failed.Field(error.ShownText());
      failed.End();
      continue;
    }
    row.End();
    if (out.size() >= kPiece) {
      if (!sink(out)) return false;
      out.clear();
    }
  }
  return out.empty() || sink(out);
}

}  // namespace mars
