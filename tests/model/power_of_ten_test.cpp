#include "model/numeric/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace mars {
namespace {

TEST(PowerOfTenTest, FactorsAreNearestValues) {
  std::vector<int> ks;
  for (int k = 0; k < 32; ++k) ks.push_back(k);
  for (int k = 32; k < 512; k += 32) ks.push_back(k);
  for (int k = 512; k < 5120; k += 512) ks.push_back(k);
  for (int k : ks) {
    const std::string text = "1e" + std::to_string(k);
    EXPECT_EQ(PowerOfTenFactor(k), std::strtold(text.c_str(), nullptr)) << text;
  }
}

}  // namespace
}  // namespace mars
