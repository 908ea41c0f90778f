#include "model/orbit/series_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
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

std::string Part(const TOrbitParams& params, std::int64_t first, std::int64_t count) {
  std::string text;
  EXPECT_TRUE(WriteSeriesPart(params, first, count, [&](std::string_view piece) {
    text += piece;
    return true;
  }));
  return text;
}

// Parts that follow one another make up the whole table, however it is cut
// (a row of its own, a cut inside a 64 KiB piece, parts running past the
// end); a part out of range is empty, whatever its numbers.
TEST_F(SeriesTableTest, PartsMakeUpTheWholeTable) {
  TOrbitParams p;
  ResetToDefaults(p);
  p.n_div = 2000;
  std::string whole;
  WriteSeriesTable(p, [&](std::string_view piece) {
    whole += piece;
    return true;
  });
  for (const std::vector<std::int64_t>& cuts :
       {std::vector<std::int64_t>{0, 2001}, {0, 1, 2, 2001}, {0, 700, 1400, 2000, 2001}, {0, 999, 5000},
        {0, 1000, INT64_MAX}}) {
    std::string joined;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) joined += Part(p, cuts[i], cuts[i + 1] - cuts[i]);
    EXPECT_EQ(joined, whole) << cuts[1];
  }
  EXPECT_EQ(SeriesRowCount(p), 2001);
  const std::string header = whole.substr(0, whole.find('\n') + 1);
  EXPECT_EQ(Part(p, 0, 0), header);
  EXPECT_EQ(Part(p, 2000, 1), whole.substr(whole.rfind('\n', whole.size() - 2) + 1));
  for (const auto& [first, count] : {std::pair<std::int64_t, std::int64_t>{2001, 10}, {5, 0}, {5, -3}, {-1, 10},
                                     {INT64_MIN, INT64_MAX}, {INT64_MAX, INT64_MAX}, {1, INT64_MIN}}) {
    EXPECT_EQ(Part(p, first, count), "") << first << " " << count;
  }
  p.n_div = -1;
  EXPECT_EQ(SeriesRowCount(p), 0);
  EXPECT_EQ(Part(p, 0, 10), header);
}


}  // namespace
}  // namespace mars
