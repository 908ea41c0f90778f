#include "model/text/shortest_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace mars {
namespace {

// Fixed and scientific forms, the tie between them, and the digits' edges.
TEST(ShortestTextTest, Examples) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {100, "100"},
      {0.001, "0.001"},       // as long as 1e-03: fixed wins the tie
      {0.0001, "1e-04"},
      {1e22, "1e+22"},
      {123456789012345680.0, "123456789012345680"},
      {1e23, "1e+23"},        // 1e23 is not a double; its neighbour reads back as it
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {9007199254740993.0, "9007199254740992"},
      {0.30000000000000004, "0.30000000000000004"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {0.0, "0"},
      {-0.0, "-0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestText(c.value), c.text);
    EXPECT_EQ(detail::ShortestTextByPrintf(c.value), c.text);
  }
}

// (Not on Windows, whose C library's printf and strtod are not correctly
// rounded; there the program uses to_chars itself.)
#if defined(__cpp_lib_to_chars) && !defined(_WIN32)
std::string ToChars(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The printf-based form (what a library without a floating-point to_chars
// uses) is to_chars's text: on every power of two and its neighbours (where
// the reading interval is lopsided), on short decimals, and on random bits.
TEST(ShortestTextTest, ThePrintfFormIsToCharsText) {
  std::vector<double> values;
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    values.push_back(p);
    values.push_back(std::nextafter(p, 0.0));
    values.push_back(std::nextafter(p, 2 * p));
  }
  for (int digits = 1; digits <= 17; ++digits) {
    for (int e = -320; e <= 308; e += 7) {
      values.push_back(std::strtod(("1" + std::string(static_cast<std::size_t>(digits - 1), '3') + "e" + std::to_string(e)).c_str(), nullptr));
    }
  }
  std::mt19937_64 bits(20261215);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t b = bits();
    double x;
    std::memcpy(&x, &b, sizeof x);
    values.push_back(x);
  }
  int differ = 0;
  for (const double x : values) {
    if (std::isnan(x)) continue;
    const std::string want = ToChars(x);
    if (detail::ShortestTextByPrintf(x) != want && ++differ <= 10) {
      ADD_FAILURE() << want << " printed as " << detail::ShortestTextByPrintf(x);
    }
  }
  EXPECT_EQ(differ, 0);
}
#endif

}  // namespace
}  // namespace mars
