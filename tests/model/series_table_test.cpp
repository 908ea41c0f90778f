#include "model/orbit/series_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "model/orbit/apparent_position.h"
#include "model/text/decimal_separator.h"
#include "separator_fixture.h"

namespace mars {
namespace {

using SeriesTableTest = testing::SeparatorTest;

std::vector<std::string> Lines(const TOrbitParams& params) {
  std::string text;
  EXPECT_TRUE(WriteSeriesTable(params, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each row holds the texts the result fields show for that position, then
// the values in full, with the separators chosen so they never clash.
TEST_F(SeriesTableTest, RowsHoldTheFieldTextsForBothSeparators) {
  TOrbitParams p;
  ResetToDefaults(p);
  for (const char decimal : {'.', ','}) {
    SetDecimalSeparator(decimal);
    const char field = decimal == ',' ? ';' : ',';
    const auto lines = Lines(p);
    ASSERT_EQ(lines.size(), 202u) << "a header and positions 0 to 200";
    EXPECT_EQ(lines[0], decimal == ',' ? "position;time;angle;diameter;time value;angle value;diameter value"
                                       : "position,time,angle,diameter,time value,angle value,diameter value");
    for (int position : {0, 1, 50, 63, 64, 100, 136, 199, 200}) {
      const TApparentPosition r = EvaluatePosition(p, position);
      const std::string expected = std::to_string(position) + field + TimeText(p, r) + field + AngleText(r) +
                                   field + DiameterText(r) + field;
      EXPECT_EQ(lines[static_cast<std::size_t>(position) + 1].substr(0, expected.size()), expected);
    }
  }
  // The full values read back to the very doubles of the evaluation.
  SetDecimalSeparator('.');
  const auto lines = Lines(p);
  for (int position : {1, 64, 137}) {
    const TApparentPosition r = EvaluatePosition(p, position);
    std::istringstream row(lines[static_cast<std::size_t>(position) + 1]);
    std::vector<std::string> fields;
    for (std::string f; std::getline(row, f, ',');) fields.push_back(f);
    ASSERT_EQ(fields.size(), 7u);
    EXPECT_EQ(std::strtod(fields[4].c_str(), nullptr), position);
    EXPECT_EQ(std::strtod(fields[5].c_str(), nullptr), r.angle);
    EXPECT_EQ(std::strtod(fields[6].c_str(), nullptr), r.diameter);
  }
}

// A position that raises gets its message and the table goes on; a
// negative count gives the header alone.
TEST_F(SeriesTableTest, FailingPositionsGetTheirMessage) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.n_div = 0;
  p.t_Max = p.t_min;  // 0 / 0 at position 0
  EXPECT_EQ(Lines(p), (std::vector<std::string>{Lines(p)[0], "0,Invalid floating point operation."}));

  ResetToDefaults(p);
  p.n_div = 2;
  p.tetax_0 = 1e300;  // the angle's text raises after the evaluation
  const auto lines = Lines(p);
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], std::to_string(i - 1) + ",Invalid floating point operation.");

  p.n_div = -1;
  EXPECT_EQ(Lines(p).size(), 1u);
}

TEST_F(SeriesTableTest, AFailingSinkStopsTheTable) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.n_div = 100000;
  int pieces = 0;
  EXPECT_FALSE(WriteSeriesTable(p, [&](std::string_view) { return ++pieces < 2; }));
  EXPECT_EQ(pieces, 2) << "no piece after the failed one";
}


}  // namespace
}  // namespace mars
