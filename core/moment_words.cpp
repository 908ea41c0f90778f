#include "core/moment_words.h"

namespace mars {

TMomentTexts MomentTexts(const TOrbitParams& params, const TApparentPosition& result) {
  return {TimeText(params, result), AngleText(result), DiameterText(result)};
}

std::string MomentText(const TMomentTexts& texts) {
  std::string moment;
  const auto add = [&moment](const std::string& text, std::string_view before, std::string_view after) {
    if (text.empty()) return;
    if (!moment.empty()) moment += ", ";
    moment.append(before).append(text).append(after);
  };
  add(texts.time, "day ", "");
  add(texts.angle, "angle ", " degrees");
  add(texts.diameter, "angular diameter ", " degrees");
  return moment;
}

std::string SpokenMoment(std::string_view moment, bool animation_ended) {
  if (moment.empty()) return {};
  std::string spoken = animation_ended ? "Animation ended: " : "";
  return spoken.append(moment).append(".");
}

}  // namespace mars
