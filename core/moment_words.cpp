#include "core/moment_words.h"

#include "core/view_words.h"
#include "model/text/translate.h"

namespace mars {

TMomentTexts MomentTexts(const TOrbitParams& params, const TApparentPosition& result) {
  return {TimeText(params, result), AngleText(result), DiameterText(result)};
}

std::string MomentText(const TMomentTexts& texts) {
  std::string moment;
  const auto add = [&moment](const std::string& text, const std::string& part) {
    if (text.empty()) return;
    //: spoken between the parts of the moment (day, angle, diameter), as in "day 64, angle 7.962 degrees"
    if (!moment.empty()) moment += Translate("MomentWords", ", ");
    moment += FillLowest(part, text);
  };
  //: spoken by a screen reader (%1: the day as the time field shows it); no room limit
  add(texts.time, Translate("MomentWords", "day %1"));
  //: spoken by a screen reader (%1: the angle as its field shows it); no room limit
  add(texts.angle, Translate("MomentWords", "angle %1 degrees"));
  //: spoken by a screen reader (%1: the angular diameter as its field shows it); no room limit
  add(texts.diameter, Translate("MomentWords", "angular diameter %1 degrees"));
  return moment;
}

std::string SpokenMoment(std::string_view moment, bool animation_ended) {
  if (moment.empty()) return {};
  //: announced when an animation ends (%1: the moment it ended on, "day 200, angle ..."); no room limit
  if (animation_ended) return FillLowest(Translate("MomentWords", "Animation ended: %1."), moment);
  //: announced after the slider moved (%1: the moment, "day 64, angle ..."): the sentence's full stop
  return FillLowest(Translate("MomentWords", "%1."), moment);
}

}  // namespace mars
