#pragma once
// The rules of a chart's axis that know nothing of a toolkit: which ranges
// it accepts and the texts of its refusals, its tick values and the tick
// labels' text. Both front ends draw from these.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text/translate.h"

namespace core {

// The refusals, as the axis raises them (the error box appends the full
// stop).
// In English; Translate("Errors", ...) gives them in the language of the
// moment.
//: error box text when an axis' minimum is set above its maximum (the box adds the full stop)
inline constexpr std::string_view kMinimumAboveMaximum =
    MARS_TRANSLATE_NOOP("Errors", "Axis Minimum Value must be <= Maximum");
//: error box text when an axis' maximum is set below its minimum (the box adds the full stop)
inline constexpr std::string_view kMaximumBelowMinimum =
    MARS_TRANSLATE_NOOP("Errors", "Axis Maximum Value must be >= Minimum");

// Why an axis whose maximum is `maximum` refuses `value` as its minimum, or
// nothing when it takes it (a value not above the maximum).
std::optional<std::string_view> MinimumRefusal(double value, double maximum);
// Why an axis whose minimum is `minimum` refuses `value` as its maximum, or
// nothing when it takes it (a value not below the minimum).
std::optional<std::string_view> MaximumRefusal(double value, double minimum);
// True when zoom and scroll may set both limits at once: minimum <= maximum.
inline bool IsRange(double minimum, double maximum) { return minimum <= maximum; }

// Round tick values from minimum to maximum, steps of 1, 2 or 5 times a power
// of ten, at most about `max_ticks` of them; an empty or invalid range gives
// its minimum only.
std::vector<double> AxisTicks(double minimum, double maximum, int max_ticks);

// A tick's label: the value rounded to `precision` significant digits (a
// tie away from zero; 1 to kLargestLabelPrecision, others count as the
// nearest of these), in plain notation for exponents from -4 to below
// `precision` and otherwise with one of at least two digits, trailing zeros
// dropped (at 10 digits "0.0001", "1e-05", "1e+10", "-2.5"); zero is "0"
// whatever its sign, and the others "inf", "-inf" and "nan". The toolkit's
// label text exactly (Qt's 'g' format at that precision).
inline constexpr int kLargestLabelPrecision = 17;
std::string TickLabel(double value, int precision = 10);

}  // namespace core
