// The window's calls of the C interface give the core's answers: the moment
// and what is said of it, the bubble, the help's span, the sky view's
// stretch, and the trail read back as the page reads it.
#include "capi/mars_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/orbit/orbit_geometry.h"
#include "model/text/decimal_separator.h"

namespace {

// One deleter serves both handle types: the overload is picked by the pointer's type, so each
// handle reaches its own destroy call, even when an ASSERT leaves the test early.
struct Destroy {
  void operator()(MarsModel* m) const { mars_model_destroy(m); }
  void operator()(MarsTrail* t) const { mars_trail_destroy(t); }
};
using Model = std::unique_ptr<MarsModel, Destroy>;
using Trail = std::unique_ptr<MarsTrail, Destroy>;

TEST(CWindowTest, TheMomentIsSaidAsTheFieldsShowIt) {
  Model m(mars_model_create());
  ASSERT_NE(m, nullptr);
  // A live model without a moment answers with an empty string, not NULL; NULL is kept for a NULL
  // model, as ANullModelOrTrailHasItsAnswers checks.
  EXPECT_STREQ(mars_window_moment(m.get()), "") << "before any evaluation";
  EXPECT_STREQ(mars_window_spoken_moment(m.get(), 0), "");
  struct Case {
    char separator;
    std::int32_t position;
    int animation_ended;
    const char* n_div;
    const char* spoken;
  };
  // Positions 64 and 136 lie equally far from 100, so the angle only changes sign (7.962, -7,962)
  // while the diameter stays 0.0041. An empty `spoken` marks a row whose evaluation must fail.
  const Case cases[] = {
      {'.', 64, 0, "200", "day 64, angle 7.962 degrees, angular diameter 0.0041 degrees."},
      {'.', 200, 1, "200", "Animation ended: day 200, angle 11.451 degrees, angular diameter 0.00236 degrees."},
      {',', 136, 0, "200", "day 136, angle -7,962 degrees, angular diameter 0,0041 degrees."},
      // A failing evaluation (n_div = 0 divides by zero) leaves no moment:
      // nothing is said.
      {'.', 64, 0, "0", ""},
      {'.', 64, 1, "0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoken);
    // The separator is set without naming a model, so it outlasts this row and this test's model;
    // that is why the point is put back after the loop.
    mars_model_set_decimal_separator(c.separator);
    ASSERT_EQ(mars_model_set_param(m.get(), "n_div", c.n_div), MARS_OK);
    const int status = mars_model_evaluate(m.get(), c.position);
    EXPECT_EQ(status == MARS_OK, c.spoken[0] != '\0');
    EXPECT_STREQ(mars_window_spoken_moment(m.get(), c.animation_ended), c.spoken);
    const std::string moment = mars_window_moment(m.get());
    EXPECT_EQ(moment.empty(), c.spoken[0] == '\0');
    if (!moment.empty()) {
      // The spoken sentence must contain the moment word for word, followed by the full stop. In
      // the ended row "Animation ended: " comes first, so a substring is searched for rather than
      // the whole compared.
      EXPECT_NE(std::string(c.spoken).find(moment + "."), std::string::npos);
    }
  }
  mars_model_set_decimal_separator('.');
  EXPECT_STREQ(mars_window_animation_started(), "Animation started.");
}

TEST(CWindowTest, BubbleHelpAndStretchAreTheCoresOwn) {
  Model m(mars_model_create());
  ASSERT_EQ(mars_model_evaluate(m.get(), 64), MARS_OK);
  const double* bubble = mars_window_bubble(m.get());
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble[MARS_BUBBLE_X], mars_model_angle(m.get()));
  EXPECT_EQ(bubble[MARS_BUBBLE_Y], 0);
  EXPECT_EQ(bubble[MARS_BUBBLE_RADIUS], 0.5);
  // Setting the zero divisor is itself accepted; the failure shows only at the evaluation that
  // follows.
  ASSERT_EQ(mars_model_set_param(m.get(), "n_div", "0"), MARS_OK);
  ASSERT_NE(mars_model_evaluate(m.get(), 64), MARS_OK);
  // The pointer is asked for again after the failing evaluation. It is still read, so a live model
  // must give an array here, with radius 0 standing for no bubble.
  bubble = mars_window_bubble(m.get());
  EXPECT_EQ(bubble[MARS_BUBBLE_RADIUS], 0) << "no bubble after a failing evaluation";
  EXPECT_EQ(mars_window_help_last_position(), 136);
  // The stretch is the vertical scale over the horizontal one: 200/20 = 10 pixels a unit across
  // and 100/2 = 50 up give "5". The next call gives 10.3/10 = 1.03, near enough to equal for an
  // empty text; the third gives 100/1, written "1e+02" with two significant digits. A NaN bound
  // also gives an empty text.
  EXPECT_STREQ(mars_window_sky_stretch(m.get(), 0, 20, -1, 1, 200, 100), "5");
  EXPECT_STREQ(mars_window_sky_stretch(m.get(), 0, 10, 0, 10, 100, 103), "");
  EXPECT_STREQ(mars_window_sky_stretch(m.get(), 0, 100, -0.5, 0.5, 100, 100), "1e+02");
  EXPECT_STREQ(mars_window_sky_stretch(m.get(), std::nan(""), 10, 0, 10, 100, 100), "");
}

TEST(CWindowTest, TheTrailReadsBackAsTheCoresTrail) {
  // The same sequence into the core's trail and through the C interface:
  // an animation past the limit, a jump, a restart; after each step the
  // samples read from every `first` agree.
  Trail t(mars_trail_create());
  ASSERT_NE(t, nullptr);
  mars::TOrbitTrail core;
  const auto compare = [&](std::size_t first) {
    SCOPED_TRACE(first);
    const auto& s = core.Samples();
    ASSERT_EQ(mars_trail_count(t.get()), s.size());
    EXPECT_EQ(mars_trail_generation(t.get()), static_cast<double>(core.Generation()));
    const double* read = mars_trail_samples(t.get(), first);
    // A `first` at or past the end must give 0; a bare subtraction of unsigned sizes would wrap to
    // a huge count.
    const std::size_t count = first < s.size() ? s.size() - first : 0;
    // This count takes no `first`: it belongs to the latest mars_trail_samples call, so the two
    // must be called in this order.
    ASSERT_EQ(mars_trail_samples_count(t.get()), count);
    for (std::size_t i = 0; i < count; ++i) {
      const double* e = read + i * MARS_TRAIL_ENTRIES;
      const mars::TOrbitSample& c = s[first + i];
      EXPECT_EQ(e[MARS_TRAIL_POSITION], static_cast<double>(c.position));
      EXPECT_EQ(e[MARS_TRAIL_EARTH_X], c.earth.x);
      EXPECT_EQ(e[MARS_TRAIL_EARTH_Y], c.earth.y);
      EXPECT_EQ(e[MARS_TRAIL_MARS_X], c.mars.x);
      EXPECT_EQ(e[MARS_TRAIL_MARS_Y], c.mars.y);
      // Joining is judged against the sample before this one in the whole trail, even when that
      // sample lies before `first` and was not read. Only the trail's very first sample has no
      // predecessor and gives 0.
      EXPECT_EQ(e[MARS_TRAIL_JOINED], first + i > 0 && mars::Joined(s[first + i - 1], c) ? 1 : 0);
    }
  };
  const auto add = [&](std::int32_t position) {
    // Mars gets Earth's coordinates swapped, so mixed-up entries show: position 4 gives Earth (2,
    // -4) and Mars (-4, 2). The cast comes before the minus because negating INT32_MIN as an
    // integer would overflow.
    const double x = position * 0.5, y = -static_cast<double>(position);
    mars_trail_add(t.get(), position, x, y, y, x);
    core.Add({{x, y}, {y, x}, position});
  };
  compare(0);
  // The bound is inclusive, so MARS_TRAIL_LIMIT + 1 samples are added, one more than the limit.
  for (std::int32_t p = 0; p <= MARS_TRAIL_LIMIT; ++p) add(p);
  EXPECT_EQ(core.Generation(), 1u) << "the limit was passed";
  for (const std::size_t first : {std::size_t{0}, std::size_t{1}, core.Samples().size() - 1, core.Samples().size(),
                                  core.Samples().size() + 5}) {
    compare(first);
  }
  add(5);  // a jump
  // The two extremes follow each other because their difference does not fit in 32 bits; the
  // joining test must cope with that.
  add(INT32_MAX);
  add(INT32_MIN);
  compare(core.Samples().size() - 3);
  mars_trail_clear(t.get());
  core.Clear();
  compare(0);
  add(1);
  add(2);
  compare(0);
  EXPECT_EQ(MARS_TRAIL_LIMIT, static_cast<int>(mars::TOrbitTrail::kLimit));
}

TEST(CWindowTest, ANullModelOrTrailHasItsAnswers) {
  EXPECT_EQ(mars_window_moment(nullptr), nullptr);
  EXPECT_EQ(mars_window_spoken_moment(nullptr, 1), nullptr);
  EXPECT_EQ(mars_window_bubble(nullptr), nullptr);
  EXPECT_EQ(mars_window_sky_stretch(nullptr, 0, 1, 0, 1, 1, 1), nullptr);
  mars_trail_add(nullptr, 1, 0, 0, 0, 0);
  mars_trail_clear(nullptr);
  mars_trail_destroy(nullptr);
  EXPECT_EQ(mars_trail_count(nullptr), 0u);
  // NaN equals nothing, itself included, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(mars_trail_generation(nullptr)));
  EXPECT_EQ(mars_trail_samples(nullptr, 0), nullptr);
  EXPECT_EQ(mars_trail_samples_count(nullptr), 0u);
}

// The small controls' rules through the interface, as the page calls them:
// the error box's full stop on a text of a given length (NUL characters
// kept), a caption's factor, and the slider's travel.
TEST(CWindowTest, TheSmallControlsRulesAsThePageCallsThem) {
  // Texts holding a NUL are built with an explicit length, since a plain literal would end at the
  // first NUL. An empty text, one ending in ")" and one ending in NUL gain no stop. Lengths count
  // bytes, so the two-byte degree sign grows from 3 to 4 with its digit.
  const struct {
    std::string message, shown;
  } texts[] = {
      {"", ""},
      {"abc", "abc."},
      {"x)", "x)"},
      // Longer than a short string's own room: the text read, then its
      // length asked, as the page does, finds the text still there.
      {"'2.5' is not a valid integer value", "'2.5' is not a valid integer value."},
      {std::string("a\0", 2), std::string("a\0", 2)},
      {std::string("a\0b", 3), std::string("a\0b.", 4)},
      {"7\xc2\xb0", "7\xc2\xb0."},
      {"\xf0\x9f\x94\xad", "\xf0\x9f\x94\xad."},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.message);
    const char* shown = mars_window_error_box_text(t.message.data(), t.message.size());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::string(shown, mars_window_error_box_text_length(t.message.data(), t.message.size())), t.shown);
  }
  // Only the length counts: the text goes on without its terminator.
  EXPECT_STREQ(mars_window_error_box_text("done!", 4), "done.");
  EXPECT_STREQ(mars_window_error_box_text(nullptr, 3), "");
  EXPECT_EQ(mars_window_error_box_text_length(nullptr, 3), 0u);

  // A caption is fitted to one less than its room: 79 in 80 keeps factor 1, and 100 in 80 gives
  // 79/100 = 0.79. With no room the factor stays 1, and 79/300 is raised to the floor of 0.5.
  EXPECT_EQ(mars_window_caption_scale(79, 80), 1);
  EXPECT_EQ(mars_window_caption_scale(80, 0), 1);
  EXPECT_EQ(mars_window_caption_scale(100, 80), 0.79);
  EXPECT_EQ(mars_window_caption_scale(300, 80), 0.5);

  EXPECT_EQ(MARS_SLIDER_LINE_STEP, 1);
  EXPECT_EQ(MARS_SLIDER_PAGE_STEP, 2);
  // First row: the thumb stands at 64/200 * 605 = 193.6, so 194; pixel 300 means 300/605 * 200 =
  // 99.2, so 99; a page step moves from 64 towards 99 by 2, to 66. In the clamped row 250 counts
  // as 200, and the step goes down from there to 198. The last row's range is wider than a 32-bit
  // integer can hold.
  const struct {
    int32_t min, max, position;
    double pixel, length;
    int32_t offset, at, page_step;
  } slider[] = {
      {0, 200, 64, 300, 605, 194, 99, 66},
      {0, 200, 100, 23, 80, 40, 58, 98},    // 57.5 rounds up
      {0, 10, 5, 160, 300, 150, 5, 5},      // the click's position is the thumb's
      {0, 200, 250, -10, 605, 605, 0, 198},  // clamped
      {INT32_MIN, INT32_MAX, INT32_MAX, 1000, 1000, 1000, INT32_MAX, INT32_MAX},
  };
  for (const auto& c : slider) {
    SCOPED_TRACE(std::to_string(c.position) + " at pixel " + std::to_string(c.pixel));
    EXPECT_EQ(mars_window_slider_offset(c.min, c.max, c.position, static_cast<int32_t>(c.length)), c.offset);
    EXPECT_EQ(mars_window_slider_position_at(c.min, c.max, c.pixel, c.length), c.at);
    EXPECT_EQ(mars_window_slider_page_step(c.min, c.max, c.position, c.pixel, c.length), c.page_step);
  }
}

// The views' descriptions through the C interface: texts with their
// lengths (a NUL inside kept, a station list split at its NULs), a NULL
// model without an answer.
TEST(CWindowTest, TheViewsAreDescribedFromTheirWordsAndParts) {
  Model m(mars_model_create());
  ASSERT_NE(m, nullptr);
  const std::string text = "Path of %1 and %1";
  // The length 5 cuts "Venus%2" to "Venus", and both places marked %1 are filled.
  EXPECT_STREQ(mars_window_planet_text(m.get(), text.data(), text.size(), "Venus%2", 5), "Path of Venus and Venus");
  EXPECT_EQ(mars_window_planet_text(nullptr, text.data(), text.size(), "Venus", 5), nullptr);
  const std::string not_shown = "%1 is not shown yet", at = "%2 at an angle of %1 degrees", off = "%1 off";
  // The flag 0 before the angle picks the first template and leaves the angle unused; with 1 the
  // second is filled, %1 with the angle rounded to 7.962 and %2 with the name.
  EXPECT_STREQ(mars_window_chart_description(m.get(), not_shown.data(), not_shown.size(), at.data(), at.size(),
                                             off.data(), off.size(), "Mars", 4, 0, 7.9624),
               "Mars is not shown yet");
  EXPECT_STREQ(mars_window_chart_description(m.get(), not_shown.data(), not_shown.size(), at.data(), at.size(),
                                             off.data(), off.size(), "Mars", 4, 1, 7.9624),
               "Mars at an angle of 7.962 degrees");
  const std::string seen = "Seen", nothing = ": %1.", sight = ": %3 at %1; %2.", off_scale = "far", note = "Note.";
  // An empty distance text is replaced by the off-scale word, so %1 becomes "far", %2 becomes 12
  // and %3 the name. The space before the note comes from the call, as no template holds one.
  EXPECT_STREQ(mars_window_orbit_description(m.get(), seen.data(), seen.size(), nothing.data(), nothing.size(),
                                             sight.data(), sight.size(), off_scale.data(), off_scale.size(),
                                             note.data(), note.size(), "Mars", 4, 1, "", 0, 12),
               "Seen: Mars at far; 12. Note.");
  // With the flag 0 the shorter template is used, and the "7" and 12 passed along do not appear.
  EXPECT_STREQ(mars_window_orbit_description(m.get(), seen.data(), seen.size(), nothing.data(), nothing.size(),
                                             sight.data(), sight.size(), off_scale.data(), off_scale.size(),
                                             note.data(), note.size(), "Mars", 4, 0, "7", 1, 12),
               "Seen: Mars. Note.");
  // The length 12 is 5 + 1 + 6, counting the inner NUL; without it the string would stop after
  // "first".
  const std::string stations("first\0second", 12);
  const std::string sky = mars_window_sky_description(m.get(), "Mars", 4, 3, 2, stations.data(), stations.size());
  EXPECT_NE(sky.find("3 real and 2 model positions; first; second."), std::string::npos) << sky;
  EXPECT_EQ(mars_window_sky_description(nullptr, "Mars", 4, 3, 2, stations.data(), stations.size()), nullptr);
}

}  // namespace
