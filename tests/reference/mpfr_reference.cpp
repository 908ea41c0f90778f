/*
 * Computes reference values in MPFR and returns them as long double, as 64-bit words or as an
 * error measure. Results meant for the 80-bit format are rounded under a temporary exponent range,
 * which is put back on return. The words and the error measure rely on extra precision instead.
 */
#include "tests/reference/mpfr_reference.h"

#include <mpfr.h>

#include <cstring>

#include "tests/reference/x87_native.h"

namespace mars::reference {
namespace {

// The 80-bit format: 64-bit significand, normal exponents down to 2^-16382
// (MPFR's exponent counts from a significand in [1/2, 1)), subnormal numbers
// down to 2^-16445.
class Range {
 public:
  // The smallest subnormal, 2^-16445, is 1/2 times 2^-16444, hence the lower bound. The range is
  // MPFR-wide state, so the old one is saved for the destructor.
  Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
  }
  ~Range() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  Range(const Range&) = delete;
  Range& operator=(const Range&) = delete;

 private:
  mpfr_exp_t emin_, emax_;
};

// The fraction's words from an MPFR value in [0, 1).
void Words(mpfr_t v, int words, std::uint64_t* out) {
  // The copy has v's full precision, so the steps below lose no bits. Each turn moves the next 64
  // fraction bits above the point, takes them as a word and keeps the rest: 0.75 gives
  // 0xC000000000000000, then zeros.
  mpfr_t scaled;
  mpfr_init2(scaled, mpfr_get_prec(v));
  mpfr_set(scaled, v, MPFR_RNDZ);
  for (int i = 0; i < words; ++i) {
    mpfr_mul_2ui(scaled, scaled, 64, MPFR_RNDZ);
    mpfr_t whole;
    mpfr_init2(whole, 64);
    mpfr_floor(whole, scaled);
    std::uint64_t word = 0;
    mpfr_t part;
    mpfr_init2(part, 64);
    // Two 32-bit halves: mpfr_get_ui takes an unsigned long, which is 32
    // bits on some platforms.
    mpfr_div_2ui(part, whole, 32, MPFR_RNDZ);
    mpfr_floor(part, part);
    word = static_cast<std::uint64_t>(mpfr_get_ui(part, MPFR_RNDZ)) << 32;
    mpfr_mul_2ui(part, part, 32, MPFR_RNDZ);
    mpfr_sub(part, whole, part, MPFR_RNDZ);
    word |= mpfr_get_ui(part, MPFR_RNDZ);
    out[i] = word;
    mpfr_sub(scaled, scaled, whole, MPFR_RNDZ);
    mpfr_clear(part);
    mpfr_clear(whole);
  }
  mpfr_clear(scaled);
}

}  // namespace

long double RoundedFunction(trig::detail::Function f, long double x) {
  const Range range;
  mpfr_t a, r;
  mpfr_init2(a, 64);
  mpfr_init2(r, 64);
  mpfr_set_ld(a, x, MPFR_RNDN);
  int inexact = 0;
  switch (f) {
    case trig::detail::Function::kSin: inexact = mpfr_sin(r, a, MPFR_RNDN); break;
    case trig::detail::Function::kCos: inexact = mpfr_cos(r, a, MPFR_RNDN); break;
    case trig::detail::Function::kArcTan: inexact = mpfr_atan(r, a, MPFR_RNDN); break;
  }
  // A subnormal has fewer than 64 bits, so r is rounded again here; inexact tells MPFR which way
  // the first rounding went, which prevents a double rounding error.
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  const long double v = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(a);
  mpfr_clear(r);
  return v;
}

void ConstantWords(Constant c, int words, std::uint64_t* out) {
  mpfr_t v;
  // The 128 extra bits keep the rounding error far below the last word.
  mpfr_init2(v, 64 * words + 128);
  mpfr_const_pi(v, MPFR_RNDN);
  if (c == Constant::kPiOver4) {
    mpfr_div_2ui(v, v, 2, MPFR_RNDN);
  } else {
    mpfr_ui_div(v, 2, v, MPFR_RNDN);
  }
  Words(v, words, out);
  mpfr_clear(v);
}

void ArcTanWords(int j, int words, std::uint64_t* out) {
  mpfr_t v;
  mpfr_init2(v, 64 * words + 128);
  // j must lie in 0 to 99: atan(100/64) is just above 1, outside the range Words takes.
  mpfr_set_ui(v, static_cast<unsigned long>(j), MPFR_RNDN);
  mpfr_div_2ui(v, v, 6, MPFR_RNDN);
  mpfr_atan(v, v, MPFR_RNDN);
  Words(v, words, out);
  mpfr_clear(v);
}

double ErrorInUnits(trig::detail::Function f, long double x, const trig::detail::Unrounded& estimate) {
  const mpfr_prec_t precision = 64 * estimate.word_count + 320;
  mpfr_t a, exact, computed, word;
  mpfr_init2(a, 64);
  mpfr_init2(exact, precision);
  mpfr_init2(computed, precision);
  mpfr_init2(word, 64);
  mpfr_set_ld(a, x, MPFR_RNDN);
  switch (f) {
    case trig::detail::Function::kSin: mpfr_sin(exact, a, MPFR_RNDN); break;
    case trig::detail::Function::kCos: mpfr_cos(exact, a, MPFR_RNDN); break;
    case trig::detail::Function::kArcTan: mpfr_atan(exact, a, MPFR_RNDN); break;
  }
  // Stays negative if the signs differ; an exact zero counts as positive.
  double result = -1.0;
  if ((mpfr_sgn(exact) < 0) == estimate.negative) {
    mpfr_abs(exact, exact, MPFR_RNDN);
    mpfr_set_ui(computed, 0, MPFR_RNDN);
    for (int i = 0; i < estimate.word_count; ++i) {
      // Each word in two 32-bit halves (unsigned long may have 32 bits).
      const std::uint64_t w = estimate.words[i];
      mpfr_set_ui(word, static_cast<unsigned long>(w >> 32), MPFR_RNDN);
      // Word i counts units of 2^(exponent - 64(i + 1)), its high half 2^32 times that: with
      // exponent 0, a first word of 2^63 adds 2^31 * 2^-32 = 1/2.
      mpfr_mul_2si(word, word, estimate.exponent - 64 * (i + 1) + 32, MPFR_RNDN);
      mpfr_add(computed, computed, word, MPFR_RNDN);
      mpfr_set_ui(word, static_cast<unsigned long>(w & 0xFFFFFFFFu), MPFR_RNDN);
      mpfr_mul_2si(word, word, estimate.exponent - 64 * (i + 1), MPFR_RNDN);
      mpfr_add(computed, computed, word, MPFR_RNDN);
    }
    mpfr_sub(computed, computed, exact, MPFR_RNDN);
    mpfr_abs(computed, computed, MPFR_RNDN);
    mpfr_mul_2si(computed, computed, 64 * estimate.word_count - estimate.exponent, MPFR_RNDN);
    // Rounded up, so the conversion to double cannot make the error look smaller.
    result = mpfr_get_d(computed, MPFR_RNDU);
  }
  mpfr_clear(a);
  mpfr_clear(exact);
  mpfr_clear(computed);
  mpfr_clear(word);
  return result;
}

bool SameBits(long double a, long double b) {
  // Two NaNs match whatever their sign and payload; +0 and -0 still differ.
  if (a != a && b != b) return true;
  return x87::SameBits(a, b);
}

}  // namespace mars::reference
