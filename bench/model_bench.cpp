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
#include "model/numeric/extended.h"
#include "model/numeric/soft_extended.h"
#include "model/numeric/trig.h"

// The x87 and the C library's long double functions beside ours, where the
// processor has them.
#if defined(__x86_64__)
#define MARS_BENCH_X87 1
#include <xmmintrin.h>

#include "tests/reference/x87_native.h"
#else
#define MARS_BENCH_X87 0
#endif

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
// library's on the x87, and ours on arguments of every exponent (each needs
// the full reduction by pi/2).
std::vector<x87::Parts> ModelAngles() {
  TOrbitParams p;
  ResetToDefaults(p);
  std::vector<x87::Parts> xs;
  for (int position = 0; position <= 200; ++position) {
    const TTrigArguments seen = TrigArgumentsAt(p, position);
    xs.push_back(seen.w1t.parts());
    xs.push_back(seen.w2t.parts());
  }
  return xs;
}

std::vector<x87::Parts> ModelQuotients() {
  TOrbitParams p;
  ResetToDefaults(p);
  std::vector<x87::Parts> xs;
  for (int position = 0; position <= 200; ++position) xs.push_back(TrigArgumentsAt(p, position).quotient.parts());
  return xs;
}

std::vector<x87::Parts> EveryExponent() {
  std::vector<x87::Parts> xs;
  std::uint64_t state = 88172645463325252ull;
  for (int i = 0; i < 1024; ++i) {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    xs.push_back({state | x87::kIntegerBit, x87::kExponentBias + i * 31 % 16000, false});
  }
  return xs;
}

using Ours = x87::Parts (*)(const x87::Parts&, unsigned&);
template <Ours F, std::vector<x87::Parts> (*Arguments)()>
void BM_Function(benchmark::State& state) {
  const std::vector<x87::Parts> xs = Arguments();
  std::size_t i = 0;
  unsigned flags = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(xs[i], flags));
    i = i + 1 == xs.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_Function<trig::Sin, ModelAngles>)->Name("BM_Sin/ours");
BENCHMARK(BM_Function<trig::Cos, ModelAngles>)->Name("BM_Cos/ours");
BENCHMARK(BM_Function<trig::ArcTan, ModelQuotients>)->Name("BM_ArcTan/ours");
BENCHMARK(BM_Function<trig::Sin, EveryExponent>)->Name("BM_Sin/ours/every_exponent");

#if MARS_BENCH_X87
template <long double (*F)(long double), std::vector<x87::Parts> (*Arguments)()>
void BM_Library(benchmark::State& state) {
  const std::vector<long double> xs = testing::Native(Arguments());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(F(xs[i]));
    i = i + 1 == xs.size() ? 0 : i + 1;
  }
}
long double LibrarySin(long double x) { return sinl(x); }
long double LibraryCos(long double x) { return cosl(x); }
long double LibraryArcTan(long double x) { return atanl(x); }
BENCHMARK(BM_Library<LibrarySin, ModelAngles>)->Name("BM_Sin/library");
BENCHMARK(BM_Library<LibraryCos, ModelAngles>)->Name("BM_Cos/library");
BENCHMARK(BM_Library<LibraryArcTan, ModelQuotients>)->Name("BM_ArcTan/library");
BENCHMARK(BM_Library<LibrarySin, EveryExponent>)->Name("BM_Sin/library/every_exponent");
#endif

// Each 80-bit operation, checked as the model checks it (the flags looked at
// after it), on operands met in the model: ours in integers, and where the
// processor has one, the x87's instruction followed by a read of both
// units' status flags, as the model did it before.
enum class TOp { kAdd, kSubtract, kMultiply, kDivide, kSquareRoot, kStore };

std::vector<Extended> OperationOperands() {
  std::vector<Extended> xs;
  for (const x87::Parts& p : ModelAngles()) {
    x87::Parts q = p;
    q.negative = false;
    if (!x87::IsZero(q)) xs.push_back(Extended::FromParts(q));
  }
  return xs;
}

template <TOp Op>
void BM_Ours(benchmark::State& state) {
  const std::vector<Extended> xs = OperationOperands();
  std::size_t i = 0;
  for (auto _ : state) {
    const Extended& a = xs[i];
    const Extended& b = xs[i + 1 == xs.size() ? 0 : i + 1];
    switch (Op) {
      case TOp::kAdd: benchmark::DoNotOptimize(a + b); break;
      case TOp::kSubtract: benchmark::DoNotOptimize(a - b); break;
      case TOp::kMultiply: benchmark::DoNotOptimize(a * b); break;
      case TOp::kDivide: benchmark::DoNotOptimize(a / b); break;
      case TOp::kSquareRoot: benchmark::DoNotOptimize(Sqrt(a)); break;
      case TOp::kStore: benchmark::DoNotOptimize(ToReal(a)); break;
    }
    i = i + 1 == xs.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_Ours<TOp::kAdd>)->Name("BM_Operation/add/ours");
BENCHMARK(BM_Ours<TOp::kSubtract>)->Name("BM_Operation/subtract/ours");
BENCHMARK(BM_Ours<TOp::kMultiply>)->Name("BM_Operation/multiply/ours");
BENCHMARK(BM_Ours<TOp::kDivide>)->Name("BM_Operation/divide/ours");
BENCHMARK(BM_Ours<TOp::kSquareRoot>)->Name("BM_Operation/sqrt/ours");
BENCHMARK(BM_Ours<TOp::kStore>)->Name("BM_Operation/store/ours");

#if MARS_BENCH_X87
// The x87's result, made opaque so it is computed here, then its flags read.
long double X87Checked(long double r) {
  asm volatile("" : "+m"(r) : : "memory");
  unsigned short status;
  asm volatile("fnstsw %0" : "=am"(status));
  if ((status | _mm_getcsr()) & soft::kReported) throw EInvalidOp();
  return r;
}

long double Opaque(long double v) {
  asm volatile("" : "+m"(v) : : "memory");
  return v;
}

template <TOp Op>
void BM_X87(benchmark::State& state) {
  const std::vector<long double> xs = [] {
    std::vector<long double> v;
    for (const Extended& x : OperationOperands()) v.push_back(testing::Native(x));
    return v;
  }();
  std::size_t i = 0;
  for (auto _ : state) {
    const long double a = Opaque(xs[i]);
    const long double b = Opaque(xs[i + 1 == xs.size() ? 0 : i + 1]);
    switch (Op) {
      case TOp::kAdd: benchmark::DoNotOptimize(X87Checked(a + b)); break;
      case TOp::kSubtract: benchmark::DoNotOptimize(X87Checked(a - b)); break;
      case TOp::kMultiply: benchmark::DoNotOptimize(X87Checked(a * b)); break;
      case TOp::kDivide: benchmark::DoNotOptimize(X87Checked(a / b)); break;
      case TOp::kSquareRoot: benchmark::DoNotOptimize(X87Checked(sqrtl(a))); break;
      case TOp::kStore: {
        double d = static_cast<double>(a);
        asm volatile("" : "+m"(d) : : "memory");
        benchmark::DoNotOptimize(X87Checked(static_cast<long double>(d)));
        break;
      }
    }
    i = i + 1 == xs.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_X87<TOp::kAdd>)->Name("BM_Operation/add/x87");
BENCHMARK(BM_X87<TOp::kSubtract>)->Name("BM_Operation/subtract/x87");
BENCHMARK(BM_X87<TOp::kMultiply>)->Name("BM_Operation/multiply/x87");
BENCHMARK(BM_X87<TOp::kDivide>)->Name("BM_Operation/divide/x87");
BENCHMARK(BM_X87<TOp::kSquareRoot>)->Name("BM_Operation/sqrt/x87");
BENCHMARK(BM_X87<TOp::kStore>)->Name("BM_Operation/store/x87");
#endif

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
