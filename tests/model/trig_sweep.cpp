// The long check of the model's sine, cosine and arc tangent, outside the
// fast test run: a million arguments per function against MPFR, and every
// argument the model itself meets over the slider for the defaults and each
// preset. Prints, per function, how many results differ from MPFR (must be
// none), how many needed the wider evaluations, and how many differ from the
// C library's sinl/cosl/atanl. Exits with 1 on any wrong result.
//
//   trig_sweep [COUNT]     COUNT arguments per function (default 1000000)
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/orbit/orbit_params.h"
#include "model/orbit/planet_presets.h"
#include "model/orbit/apparent_position.h"
#include "model/numeric/trig_detail.h"
#include "tests/reference/mpfr_reference.h"
#include "tests/reference/trig_arguments.h"
#include "tests/reference/x87_native.h"

namespace {

using mars::trig::detail::Function;

struct Tally {
  long count = 0, wrong = 0, wide = 0, library_differs = 0;
};

long double Library(Function f, long double x) {
  switch (f) {
    case Function::kSin: return sinl(x);
    case Function::kCos: return cosl(x);
    case Function::kArcTan: break;
  }
  return atanl(x);
}

void Check(Function f, long double x, Tally& tally) {
  const auto [value, words, flags] = mars::trig::detail::Evaluate(f, mars::x87::Split(x));
  const long double ours = mars::x87::Join(value);
  ++tally.count;
  tally.wide += words > 2;
  const long double want = mars::reference::RoundedFunction(f, x);
  if (!mars::reference::SameBits(ours, want)) {
    if (++tally.wrong <= 10) std::printf("  WRONG: f(%La) = %La, correctly rounded %La\n", x, ours, want);
  }
  tally.library_differs += !mars::reference::SameBits(Library(f, x), want);
}

// The model's own arguments: w1 t and w2 t for every slider position, and
// the quotient x / y, exactly as the evaluation forms them.
struct ModelArguments {
  std::vector<long double> angles, quotients;
};

ModelArguments ModelArgumentsOf(const mars::TOrbitParams& p) {
  ModelArguments a;
  for (std::int32_t position = 0; position <= p.n_div; ++position) {
    const mars::TTrigArguments seen = mars::TrigArgumentsAt(p, position);
    a.angles.push_back(mars::testing::Native(seen.w1t));
    a.angles.push_back(mars::testing::Native(seen.w2t));
    if (seen.has_quotient) a.quotients.push_back(mars::testing::Native(seen.quotient));
  }
  return a;
}

void Report(const char* what, const Tally (&t)[3]) {
  const char* names[] = {"sin", "cos", "atan"};
  for (int i = 0; i < 3; ++i) {
    std::printf("%-22s %-5s %9ld arguments  %ld wrong  %ld wide (%.4f%%)  library differs: %ld (%.3f%%)\n",
                what, names[i], t[i].count, t[i].wrong, t[i].wide,
                t[i].count ? 100.0 * static_cast<double>(t[i].wide) / static_cast<double>(t[i].count) : 0.0,
                t[i].library_differs,
                t[i].count ? 100.0 * static_cast<double>(t[i].library_differs) / static_cast<double>(t[i].count) : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  const auto start = std::chrono::steady_clock::now();
  long wrong = 0;

  Tally model[3];
  std::vector<mars::TOrbitParams> sets(1);
  mars::ResetToDefaults(sets[0]);
  for (const mars::TPlanetPreset& preset : mars::PlanetPresets()) {
    mars::TOrbitParams p;
    mars::ResetToDefaults(p);
    mars::FillPreset(preset, p);
    mars::DeriveMarsRate(p);
    sets.push_back(p);
  }
  for (const mars::TOrbitParams& p : sets) {
    const ModelArguments a = ModelArgumentsOf(p);
    for (const long double x : a.angles) {
      Check(Function::kSin, x, model[0]);
      Check(Function::kCos, x, model[1]);
    }
    for (const long double x : a.quotients) Check(Function::kArcTan, x, model[2]);
  }
  Report("model's arguments", model);

  Tally random[3];
  const Function functions[] = {Function::kSin, Function::kCos, Function::kArcTan};
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(i);
    for (const long double x : mars::testing::Native(mars::reference::RandomTrigArguments(count, seed))) {
      Check(functions[i], x, random[i]);
    }
  }
  Report("random arguments", random);

  for (int i = 0; i < 3; ++i) wrong += model[i].wrong + random[i].wrong;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s in %.1f s\n", wrong == 0 ? "all correctly rounded" : "WRONG RESULTS", seconds);
  return wrong == 0 ? 0 : 1;
}
