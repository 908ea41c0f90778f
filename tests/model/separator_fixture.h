#pragma once
// Runs each test with a known decimal separator and puts the previous one
// back afterwards.

#include <gtest/gtest.h>

#include "model/text/decimal_separator.h"

namespace mars::testing {

class SeparatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DecimalSeparator();
    SetDecimalSeparator('.');
  }
  void TearDown() override { SetDecimalSeparator(saved_); }

 private:
  char saved_ = '.';
};

}  // namespace mars::testing
