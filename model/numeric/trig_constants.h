#pragma once
// The constants of the correctly rounded sine, cosine and arc tangent
// (trig.h), written by model/numeric/gen-trig-constants with exact integer
// arithmetic. A fraction is kMaxWords 64-bit words, most significant first,
// truncated; reading its first N words gives it truncated to 64 N bits.

#include <cstdint>

namespace mars::trig {

// The most precise evaluation, in 64-bit words (768 bits).
inline constexpr int kMaxWords = 12;
inline constexpr int kCoefficients = 80;

// The bits of 2/pi, behind 128 zero bits: bit b (b = 0 is the top bit of
// word 0) has the weight 2^-(b - 127).
inline constexpr int kTwoOverPiWords = 280;
inline constexpr int kTwoOverPiPadBits = 128;
extern const std::uint64_t kTwoOverPiBits[kTwoOverPiWords];

extern const std::uint64_t kPiOver4[kMaxWords];
// atan(j/64), j = 0..64.
extern const std::uint64_t kArcTanOfSixtyFourths[65][kMaxWords];

// Row n-1 holds c_n: 1/(2n+1)!, 1/(2n)! and 1/(2n+1).
extern const std::uint64_t kSinCoefficients[kCoefficients][kMaxWords];
extern const std::uint64_t kCosCoefficients[kCoefficients][kMaxWords];
extern const std::uint64_t kArcTanCoefficients[kCoefficients][kMaxWords];

// How many coefficients an N-word evaluation uses: the first one left out,
// at the largest z the series meets ((pi/4)^2 for sine and cosine, 2^-14 for
// the arc tangent), is below 2^-(64 N + 4).
extern const int kSinTerms[kMaxWords + 1];
extern const int kCosTerms[kMaxWords + 1];
extern const int kArcTanTerms[kMaxWords + 1];

}  // namespace mars::trig
