// The orbit view's trail, the one both front ends keep: sequences of
// positions shown, restarts, and the limit where the older half goes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/orbit/orbit_geometry.h"

namespace mars {
namespace {

constexpr std::int64_t kRestart = -1000000;  // in a sequence: "Animate" or Change
constexpr std::int64_t kLimit = static_cast<std::int64_t>(TOrbitTrail::kLimit);

struct TRun {
  std::int64_t from, to;  // the slider's positions shown in turn, from..to (one when equal); or kRestart
};

TEST(TrailTest, SequencesKeepTheirSamplesJoinsAndGeneration) {
  struct Case {
    const char* what;
    std::vector<TRun> runs;
    std::size_t count;
    std::int64_t first, last;  // the oldest and newest positions kept
    std::uint64_t generation;
    std::vector<bool> joined;  // for the second sample kept on, whether each joins the one before it
  };
  const Case cases[] = {
      {"an animation", {{0, 200}}, 201, 0, 200, 0, {true, true}},
      {"End, then Home: a gap", {{0, 0}, {200, 200}, {0, 0}}, 3, 0, 0, 0, {false, false}},
      {"the same position again is joined", {{5, 5}, {5, 5}, {4, 4}}, 3, 5, 4, 0, {true, true}},
      {"a restart starts again", {{0, 100}, {kRestart, kRestart}, {7, 9}}, 3, 7, 9, 1, {true, true}},
      {"two restarts", {{kRestart, kRestart}, {kRestart, kRestart}}, 0, 0, 0, 2, {}},
      {"at the limit all are kept", {{1, kLimit}}, TOrbitTrail::kLimit, 1, kLimit, 0, {true}},
      {"one beyond: the older half goes", {{1, kLimit + 1}}, TOrbitTrail::kLimit / 2 + 1, kLimit / 2 + 1,
       kLimit + 1, 1, {true, true}},
      {"beyond twice", {{1, 2 * kLimit}}, TOrbitTrail::kLimit, kLimit + 1, 2 * kLimit, 2, {true}},
      {"a restart after the limit", {{1, kLimit + 1}, {kRestart, kRestart}, {3, 3}}, 1, 3, 3, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TOrbitTrail trail;
    for (const TRun& run : c.runs) {
      if (run.from == kRestart) {
        trail.Clear();
        continue;
      }
      for (std::int64_t p = run.from;; p += run.to >= run.from ? 1 : -1) {
        trail.Add({{0, static_cast<double>(p)}, {1, 2}, p});
        if (p == run.to) break;
      }
    }
    const std::vector<TOrbitSample>& s = trail.Samples();
    ASSERT_EQ(s.size(), c.count);
    EXPECT_EQ(trail.Generation(), c.generation);
    if (s.empty()) continue;
    EXPECT_EQ(s.front().position, c.first);
    EXPECT_EQ(s.back().position, c.last);
    EXPECT_EQ(s.back().earth.y, static_cast<double>(c.last)) << "each sample's planets kept with it";
    for (std::size_t i = 0; i < c.joined.size(); ++i) {
      EXPECT_EQ(Joined(s[i], s[i + 1]), c.joined[i]) << "sample " << i + 1;
    }
  }
}

}  // namespace
}  // namespace mars
