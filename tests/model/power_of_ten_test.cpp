#include "model/numeric/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/reference/x87_native.h"

namespace mars {
namespace {

// Against the C library's conversion to the x87's format (the generator's
// exact arithmetic is checked by its own up-to-date test).
TEST(PowerOfTenTest, FactorsAreNearestValues) {
  std::vector<int> ks;
  for (int k = 0; k < 32; ++k) ks.push_back(k);
  for (int k = 32; k < 512; k += 32) ks.push_back(k);
  for (int k = 512; k < 5120; k += 512) ks.push_back(k);
  for (int k : ks) {
    const std::string text = "1e" + std::to_string(k);
    EXPECT_EQ(PowerOfTenFactor(k), x87::Split(std::strtold(text.c_str(), nullptr))) << text;
  }
}

}  // namespace
}  // namespace mars
