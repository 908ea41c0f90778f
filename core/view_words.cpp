#include "core/view_words.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/sky_layout.h"
#include "model/orbit/apparent_position.h"
#include "model/text/translate.h"

namespace mars {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A marker at text[at] ('%'): its number and where it ends, or none. One
// value at a time reads one or two digits; values in one pass read all the
// digits and take no number above 999.
struct TMarker {
  int number;
  std::size_t end;
};
enum class TReading { kOneValue, kInOrder };
std::optional<TMarker> MarkerAt(std::string_view text, std::size_t at, TReading reading) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == 'L') ++i;
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  const std::size_t most = reading == TReading::kOneValue ? 2 : text.size();
  long number = 0;
  for (std::size_t digits = 0; digits < most && i < text.size() && IsDigit(text[i]); ++digits, ++i) {
    number = std::min(number * 10 + (text[i] - '0'), 1000L);
  }
  if (number > 999) return std::nullopt;
  return TMarker{static_cast<int>(number), i};
}

// The markers of `text` in their order;
// one that does not read leaves its '%' as text and reading goes on after it.
std::vector<std::pair<std::size_t, TMarker>> Markers(std::string_view text, TReading reading) {
  std::vector<std::pair<std::size_t, TMarker>> out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '%') {
      if (const std::optional<TMarker> m = MarkerAt(text, i, reading)) {
        out.emplace_back(i, *m);
        i = m->end;
        continue;
      }
    }
    ++i;
  }
  return out;
}

}  // namespace

std::string FillLowest(std::string_view text, std::string_view value) {
  const auto markers = Markers(text, TReading::kOneValue);
  if (markers.empty()) return std::string(text);
  int lowest = INT_MAX;
  for (const auto& [at, m] : markers) lowest = std::min(lowest, m.number);
  std::string out;
  std::size_t from = 0;
  for (const auto& [at, m] : markers) {
    if (m.number != lowest) continue;
    out.append(text.substr(from, at - from)).append(value);
    from = m.end;
  }
  return out.append(text.substr(from));
}

std::string FillInOrder(std::string_view text, std::initializer_list<std::string_view> values) {
  const auto markers = Markers(text, TReading::kInOrder);
  std::vector<int> numbers;
  for (const auto& [at, m] : markers) numbers.push_back(m.number);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (numbers.size() > values.size()) numbers.resize(values.size());
  std::string out;
  std::size_t from = 0;
  for (const auto& [at, m] : markers) {
    const auto n = std::lower_bound(numbers.begin(), numbers.end(), m.number);
    if (n == numbers.end() || *n != m.number) continue;
    out.append(text.substr(from, at - from)).append(values.begin()[n - numbers.begin()]);
    from = m.end;
  }
  return out.append(text.substr(from));
}

std::string ChartDescription(const TChartDescriptionWords& words, std::string_view planet,
                             std::optional<double> angle) {
  if (!angle) return FillLowest(words.not_shown, planet);
  std::string shown;
  try {
    TApparentPosition position;
    position.angle = *angle;
    shown = AngleText(position);
  } catch (const std::exception&) {
    return FillLowest(words.off_scale, planet);
  }
  return FillInOrder(words.at, {shown, planet});
}

std::string OrbitDescription(const TOrbitDescriptionWords& words, std::string_view planet,
                             std::optional<std::string_view> angle_text, std::size_t trail_samples) {
  std::string out(words.seen);
  if (!angle_text) {
    out += FillLowest(words.nothing_yet, planet);
  } else {
    out += FillLowest(FillLowest(FillLowest(words.sight, angle_text->empty() ? words.off_scale : *angle_text),
                                 std::to_string(trail_samples)),
                      planet);
  }
  return out.append(" ").append(words.not_to_scale);
}

std::string SkyDescription(std::string_view planet, std::size_t real_positions, std::size_t model_positions,
                           std::span<const std::string_view> stations, std::string_view real_planet,
                           std::string_view view_words) {
  std::string joined;
  for (const std::string_view s : stations) joined.append("; ").append(s);
  if (real_planet != "Mars") {
    // Another planet's own real sky (%1), as kDescription's for Mars.
    return FillInOrder(Translate("Sky",
                                 "The real path of %1 on the sky, longitude across and latitude up, beside the "
                                 "circular model's path on the ecliptic; %2 real and %3 model positions%4."),
                       {real_planet, std::to_string(real_positions), std::to_string(model_positions), joined}) +
           std::string(view_words);
  }
  std::string out =
      FillLowest(FillLowest(FillLowest(Translate("TSkyWords", TSkyWords::kDescription), std::to_string(real_positions)),
                            std::to_string(model_positions)),
                 joined);
  out += view_words;
  if (planet != "Mars") out += FillLowest(Translate("TSkyWords", TSkyWords::kMarsOnly), planet);
  return out;
}

}  // namespace mars
