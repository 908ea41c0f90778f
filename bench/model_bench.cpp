// The work of one slider step, and the number <-> text conversions beside
// the standard library's conversions of the same values.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/errors.h"
#include "model/text/number_text.h"
#include "model/orbit/series_table.h"
#include "model/numeric/trig.h"

namespace {

using namespace mars;

std::vector<double> SampleValues() {
  TOrbitParams params;
  ResetToDefaults(params);
  std::vector<double> values;
  for (int p = 0; p <= 200; ++p) {
    const TApparentPosition r = EvaluatePosition(params, p);
    values.push_back(r.angle);
    values.push_back(r.diameter);
    values.push_back(r.time * 1234.5678);
  }
  return values;
}

void BM_SliderStep(benchmark::State& state) {
  TOrbitParams params;
  ResetToDefaults(params);
  int position = 0;
  for (auto _ : state) {
    const TApparentPosition r = EvaluatePosition(params, position);
    benchmark::DoNotOptimize(TimeText(params, r));
    benchmark::DoNotOptimize(AngleText(r));
    benchmark::DoNotOptimize(DiameterText(r));
    position = position == 200 ? 0 : position + 1;
  }
}
BENCHMARK(BM_SliderStep);

// The sine, cosine and arc tangent on the model's own arguments (w1 t and
// w2 t over the slider, and the quotients x / y), ours beside the C
// library's, and ours on arguments of every exponent (each needs the full
// reduction by pi/2).
std::vector<long double> ModelAngles() {
  TOrbitParams p;
  ResetToDefaults(p);
  std::vector<long double> xs;
  for (int position = 0; position <= 200; ++position) {
    const TTrigArguments seen = TrigArgumentsAt(p, position);
    xs.push_back(seen.w1t);
    xs.push_back(seen.w2t);
  }
  return xs;
}

std::vector<long double> ModelQuotients() {
  TOrbitParams p;
  ResetToDefaults(p);
  std::vector<long double> xs;
  for (int position = 0; position <= 200; ++position) xs.push_back(TrigArgumentsAt(p, position).quotient);
  return xs;
}

std::vector<long double> EveryExponent() {
  std::vector<long double> xs;
  std::uint64_t state = 88172645463325252ull;
  for (int i = 0; i < 1024; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    xs.push_back(std::ldexp(static_cast<long double>(state | (1ull << 63)), i * 31 % 16000 - 63));
  }
  return xs;
}

template <long double (*F)(long double), std::vector<long double> (*Arguments)()>
void BM_Function(benchmark::State& state) {
  const std::vector<long double> xs = Arguments();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(xs[i]));
    i = i + 1 == xs.size() ? 0 : i + 1;
  }
}
long double LibrarySin(long double x) { return sinl(x); }
long double LibraryCos(long double x) { return cosl(x); }
long double LibraryArcTan(long double x) { return atanl(x); }
BENCHMARK(BM_Function<LibrarySin, ModelAngles>)->Name("BM_Sin/library");
BENCHMARK(BM_Function<trig::Sin, ModelAngles>)->Name("BM_Sin/ours");
BENCHMARK(BM_Function<LibraryCos, ModelAngles>)->Name("BM_Cos/library");
BENCHMARK(BM_Function<trig::Cos, ModelAngles>)->Name("BM_Cos/ours");
BENCHMARK(BM_Function<LibraryArcTan, ModelQuotients>)->Name("BM_ArcTan/library");
BENCHMARK(BM_Function<trig::ArcTan, ModelQuotients>)->Name("BM_ArcTan/ours");
BENCHMARK(BM_Function<LibrarySin, EveryExponent>)->Name("BM_Sin/library/every_exponent");
BENCHMARK(BM_Function<trig::Sin, EveryExponent>)->Name("BM_Sin/ours/every_exponent");

void BM_FormatReal(benchmark::State& state) {
  const auto values = SampleValues();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatReal(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatReal);

void BM_ToChars15(benchmark::State& state) {
  const auto values = SampleValues();
  std::size_t i = 0;
  for (auto _ : state) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, values[i], std::chars_format::general, 15);
    benchmark::DoNotOptimize(std::string(buffer, result.ptr));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_ToChars15);

std::vector<std::string> SampleTexts() {
  std::vector<std::string> texts;
  for (double v : SampleValues()) texts.push_back(FormatReal(v));
  return texts;
}

void BM_ParseReal(benchmark::State& state) {
  const auto texts = SampleTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseReal(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_ParseReal);

// Long texts of a million digits: "0.000…01" stays finite and is read;
// nines overflow after about 4,933 digits and are rejected (the message
// quotes the whole text). The cost per byte should be alike.
void BM_ParseRealLong(benchmark::State& state) {
  constexpr std::size_t kLength = 1000000;
  const std::string text = state.range(0) == 0 ? "0." + std::string(kLength - 3, '0') + "1"
                                               : std::string(kLength, '9');
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ParseReal(text));
    } catch (const EConvertError&) {
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseRealLong)->ArgName("overflowing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The series table (as "Mars --table" writes it) of n_div rows, into memory
// reused piece by piece; reported in rows per second.
void BM_SeriesTable(benchmark::State& state) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.n_div = static_cast<std::int32_t>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    WriteSeriesTable(p, [&](std::string_view piece) {
      bytes += piece.size();
      return true;
    });
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * (state.range(0) + 1));
}
BENCHMARK(BM_SeriesTable)->Arg(200)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FromChars(benchmark::State& state) {
  const auto texts = SampleTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    double v = 0;
    std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), v);
    benchmark::DoNotOptimize(v);
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_FromChars);

}  // namespace

BENCHMARK_MAIN();
