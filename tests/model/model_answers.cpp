// Prints the model's answers for a fixed table of inputs, as bits and texts,
// one per line, so that two builds (Linux and Windows) can be compared with
// diff: the derived constants, every evaluation and its three texts (or the
// error and its message) for parameter sets that work and sets that fail,
// the sine, cosine and arc tangent of hard and random arguments, and number
// texts read and written.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/errors.h"
#include "model/text/format_real.h"
#include "model/orbit/orbit_params.h"
#include "model/text/parse_real.h"
#include "model/orbit/planet_presets.h"
#include "model/numeric/trig.h"
#include "model/numeric/x87_format.h"
#include "tests/reference/trig_arguments.h"

namespace {

using namespace mars;

std::string Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(b));
  return text;
}

std::string Bits(const x87::Parts& p) {
  char text[24];
  std::snprintf(text, sizeof text, "%04x%016llx",
                static_cast<unsigned>(p.biased_exponent | (p.negative ? x87::kSignBit : 0)),
                static_cast<unsigned long long>(p.significand));
  return text;
}

// An 80-bit value from its parts: significand 2^(exponent - 63), the usual
// unbiased exponent.
x87::Parts Make(std::uint64_t significand, int exponent, bool negative) {
  return {significand, exponent + x87::kExponentBias, negative};
}

x87::Parts Make(double v) { return Extended(v).parts(); }

// Runs a step and prints its answer, or the error's class and message.
void Answer(const std::string& label, const std::function<std::string()>& step) {
  std::string answer;
  try {
    answer = step();
  } catch (const EInvalidOp& e) {
    answer = "EInvalidOp: " + e.Message();
  } catch (const EZeroDivide& e) {
    answer = "EZeroDivide: " + e.Message();
  } catch (const EOverflow& e) {
    answer = "EOverflow: " + e.Message();
  } catch (const EConvertError& e) {
    answer = "EConvertError: " + e.Message();
  }
  std::printf("%s: %s\n", label.c_str(), answer.c_str());
}

struct NamedSet {
  std::string name;
  TOrbitParams params;
};

std::vector<NamedSet> ParameterSets() {
  std::vector<NamedSet> sets;
  TOrbitParams defaults;
  ResetToDefaults(defaults);
  sets.push_back({"defaults", defaults});
  for (const TPlanetPreset& preset : PlanetPresets()) {
    TOrbitParams p = defaults;
    FillPreset(preset, p);
    sets.push_back({std::string(preset.name), p});
  }
  const auto with = [&](const char* name, const std::function<void(TOrbitParams&)>& change) {
    TOrbitParams p = defaults;
    change(p);
    sets.push_back({name, p});
  };
  with("no divisions", [](TOrbitParams& p) { p.n_div = 0; });
  with("one place", [](TOrbitParams& p) { p.r2 = p.r1; p.w2 = p.w1; });  // x = y = 0
  with("huge offset", [](TOrbitParams& p) { p.tetax_0 = 1e300; });
  with("huge diameter", [](TOrbitParams& p) { p.d2 = 1e305; });
  with("times of 1e20", [](TOrbitParams& p) { p.t_min = -1e20; p.t_Max = 1e20; });  // w t >= 2^63
  with("times of 1e300", [](TOrbitParams& p) { p.t_min = -1e300; p.t_Max = 1e300; });
  with("inner planet", [](TOrbitParams& p) { p.r2 = 0.72; p.w2 = 0.0279; });
  with("zero radii", [](TOrbitParams& p) { p.r1 = 0; p.r2 = 0; });
  with("subnormal rate", [](TOrbitParams& p) { p.w1 = 5e-324; p.w2 = 5e-324; });
  return sets;
}

void PrintModel() {
  for (const NamedSet& set : ParameterSets()) {
    const TOrbitParams& p = set.params;
    Answer(set.name + " pi/deg", [&] {
      TOrbitParams q = p;
      DerivePi(q);
      return Bits(q.pi_val) + " " + Bits(q.deg);
    });
    Answer(set.name + " w2", [&] {
      TOrbitParams q = p;
      DeriveMarsRate(q);
      return Bits(q.w2);
    });
    for (const std::int32_t position : {0, 1, 37, 50, 99, 100, 101, 137, 150, 199, 200}) {
      Answer(set.name + " @" + std::to_string(position), [&] {
        const TApparentPosition r = EvaluatePosition(p, position);
        std::string line = Bits(r.time) + " " + Bits(r.angle) + " " + Bits(r.diameter) + " " +
                           Bits(r.earth.x) + " " + Bits(r.earth.y) + " " + Bits(r.mars.x) +
                           " " + Bits(r.mars.y);
        line += " | " + TimeText(p, r);
        line += " | " + AngleText(r);
        line += " | " + DiameterText(r);
        return line;
      });
    }
  }
  // Failures of the derivation itself.
  const std::pair<const char*, std::function<void(TOrbitParams&)>> derivations[] = {
      {"r2 = 0", [](TOrbitParams& p) { p.r2 = 0; }},
      {"r1 = r2 = 0", [](TOrbitParams& p) { p.r1 = 0; p.r2 = 0; }},
      {"opposite radii", [](TOrbitParams& p) { p.r2 = -p.r2; }},
      {"overflowing rate", [](TOrbitParams& p) { p.w1 = 1e300; p.r1 = 1e10; p.r2 = 1; }},
  };
  for (const auto& derivation : derivations) {
    const char* const name = derivation.first;
    Answer(std::string("derive ") + name, [&] {
      TOrbitParams p;
      ResetToDefaults(p);
      derivation.second(p);
      DeriveMarsRate(p);
      return Bits(p.w2);
    });
  }
}

void PrintFunctions() {
  std::vector<x87::Parts> xs = {
      Make(0.0), Make(1.0), Make(0.5), Make(2.0), Make(100.0),
      Make(0xf28ab66522546ee1ull, 10594, false),  // closest to a multiple of pi/2
      Make(0xc90fdaa22168c235ull, 0, false),      // pi/2
      Make(0x8000000000000000ull, 63, false),     // 2^63
      Make(0xffffffffffffffffull, 16383, false),  // the largest
      Make(0x8000000000000000ull, -32, false),    // cos near a midpoint
      Make(0xc000000000000000ull, -30, false),    // sin near a midpoint
      Make(0x8000000000000000ull, -16382, false),
  };
  for (const x87::Parts& x : reference::RandomTrigArguments(3000, 2026)) xs.push_back(x);
  unsigned flags = 0;
  for (const x87::Parts& x : xs) {
    std::printf("f(%s): %s %s %s\n", Bits(x).c_str(), Bits(trig::Sin(x, flags)).c_str(),
                Bits(trig::Cos(x, flags)).c_str(), Bits(trig::ArcTan(x, flags)).c_str());
  }
}

void PrintNumberTexts() {
  for (const char* text : {"1.5", "0.1", "1e-320", "1e4932", "1e5000", "-0", "2.5e-400",
                           "123456789012345678901234567890", "0.1e", "x", ".", "1.7976931348623157e308"}) {
    Answer(std::string("read \"") + text + "\"", [&] { return Bits(ParseReal(text).parts()); });
  }
  for (const double v : {0.1, 1.0 / 3, 1e300, 5e-324, 9.924161033297365e-265, -2.5, 123456789.0}) {
    Answer("write " + Bits(v), [&] { return FormatReal(v); });
  }
}

}  // namespace

int main() {
  PrintModel();
  PrintFunctions();
  PrintNumberTexts();
  return 0;
}
