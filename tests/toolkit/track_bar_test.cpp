#include "toolkit/track_bar.h"

#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <stdexcept>

#include "core/controls/track_travel.h"
#include "tests/qt_test_support.h"

namespace tk {
namespace {

class TrackBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ClearReports();
    bar_.resize(633, 45);
    bar_.SetMax(200);
    bar_.OnChange = [this](QObject*) { seen_.push_back(bar_.Position()); };
  }
  QWidget window_;
  TTrackBar bar_{&window_};
  std::vector<int> seen_;  // the position at every change event
};

TEST_F(TrackBarTest, ProgramChangesFireOnlyWhenThePositionMoves) {
  struct Step {
    const char* what;
    std::function<void(TTrackBar&)> act;
    int position, max;
    std::vector<int> fired;
  };
  const Step steps[] = {
      {"same position", [](TTrackBar& b) { b.SetPosition(0); }, 0, 200, {}},
      {"clamped above", [](TTrackBar& b) { b.SetPosition(500); }, 200, 200, {200}},
      {"clamped below", [](TTrackBar& b) { b.SetPosition(-3); }, 0, 200, {0}},
      {"same maximum", [](TTrackBar& b) { b.SetMax(200); }, 0, 200, {}},
      {"move", [](TTrackBar& b) { b.SetPosition(120); }, 120, 200, {120}},
      {"max below position pulls it back", [](TTrackBar& b) { b.SetMax(50); }, 50, 50, {50}},
      {"max equal to position", [](TTrackBar& b) { b.SetMax(50); }, 50, 50, {}},
      {"max below min ignored", [](TTrackBar& b) { b.SetMax(-1); }, 50, 50, {}},
      {"max above position", [](TTrackBar& b) { b.SetMax(INT_MAX); }, 50, INT_MAX, {}},
      {"to the top", [](TTrackBar& b) { b.SetPosition(INT_MAX); }, INT_MAX, INT_MAX, {INT_MAX}},
      {"max 0", [](TTrackBar& b) { b.SetMax(0); }, 0, 0, {0}},
  };
  for (const Step& s : steps) {
    seen_.clear();
    s.act(bar_);
    EXPECT_EQ(bar_.Position(), s.position) << s.what;
    EXPECT_EQ(bar_.Max(), s.max) << s.what;
    EXPECT_EQ(bar_.Min(), 0) << s.what;
    EXPECT_EQ(seen_, s.fired) << s.what;
    EXPECT_EQ(bar_.value(), s.position) << s.what << ": the control shows it";
  }
}

TEST_F(TrackBarTest, ValuesAreStoredBeforeTheEventAndItsErrorsReachTheSetter) {
  bar_.SetPosition(120);
  bar_.OnChange = [this](QObject*) {
    EXPECT_EQ(bar_.Max(), 50);
    EXPECT_EQ(bar_.Position(), 50);
    throw std::runtime_error("boom");
  };
  EXPECT_THROW(bar_.SetMax(50), std::runtime_error);
  EXPECT_EQ(bar_.Position(), 50);
  EXPECT_TRUE(testing::Reports().empty());
}

TEST_F(TrackBarTest, UserActionsAlwaysFireAfterTheControlMoved) {
  bar_.setFocus();
  struct Key {
    Qt::Key key;
    int position;
  };
  // At 0 a Left press cannot move the thumb, and still fires.
  for (const Key k : {Key{Qt::Key_Left, 0}, Key{Qt::Key_Right, 1}, Key{Qt::Key_PageUp, 3},
                      Key{Qt::Key_PageDown, 1}, Key{Qt::Key_End, 200}, Key{Qt::Key_Right, 200}}) {
    seen_.clear();
    QTest::keyClick(&bar_, k.key);
    testing::ProcessPosted();
    ASSERT_FALSE(seen_.empty()) << k.key;
    for (int p : seen_) EXPECT_EQ(p, k.position) << k.key;
    EXPECT_EQ(bar_.Position(), k.position);
  }
}

TEST_F(TrackBarTest, AnErrorInAUserActionIsReportedAndTheProgramCarriesOn) {
  bar_.OnChange = [](QObject*) { throw std::runtime_error("Floating point overflow"); };
  QTest::keyClick(&bar_, Qt::Key_Right);
  testing::ProcessPosted();
  ASSERT_FALSE(testing::Reports().empty());
  EXPECT_EQ(testing::Reports().front().text, "Floating point overflow.");
  EXPECT_EQ(bar_.Position(), 1);
}

TEST_F(TrackBarTest, DraggingTheThumbFiresForEachMoveAndCancelDragEndsIt) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  bar_.SetPosition(100);
  seen_.clear();
  const QPoint thumb(bar_.width() / 2, bar_.height() / 3);
  QTest::mousePress(&bar_, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(&bar_, thumb + QPoint(60, 0));
  testing::ProcessPosted();
  ASSERT_TRUE(bar_.isSliderDown());
  const int dragged = bar_.Position();
  EXPECT_GT(dragged, 100);
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back(), dragged);

  bar_.CancelDrag();
  EXPECT_FALSE(bar_.isSliderDown());
  QTest::mouseMove(&bar_, thumb + QPoint(200, 0));
  testing::ProcessPosted();
  EXPECT_EQ(bar_.Position(), dragged) << "moves after a cancelled drag do nothing";
  QTest::mouseRelease(&bar_, Qt::LeftButton, {}, thumb + QPoint(200, 0));
}

// The application's error handling ends a drag before it reports.
TEST_F(TrackBarTest, AnErrorDuringADragEndsTheDrag) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  bar_.SetPosition(100);
  bar_.OnChange = [](QObject*) { throw std::runtime_error("Floating point division by zero"); };
  const QPoint thumb(bar_.width() / 2, bar_.height() / 3);
  QTest::mousePress(&bar_, Qt::LeftButton, {}, thumb);
  QTest::mouseMove(&bar_, thumb + QPoint(40, 0));
  testing::ProcessPosted();
  EXPECT_FALSE(bar_.isSliderDown());
  ASSERT_FALSE(testing::Reports().empty());
  EXPECT_EQ(testing::Reports().front().text, "Floating point division by zero.");
  QTest::mouseRelease(&bar_, Qt::LeftButton, {}, thumb + QPoint(40, 0));
}

TEST_F(TrackBarTest, TicksAtEveryPositionOnlyUpToTenThousand) {
  bar_.SetMax(10000);
  EXPECT_TRUE(bar_.TicksAtEveryPosition());
  bar_.SetMax(10001);
  EXPECT_FALSE(bar_.TicksAtEveryPosition());
  bar_.SetMax(100);
  EXPECT_TRUE(bar_.TicksAtEveryPosition());
}

// The thumb is centred on its position's tick and lies inside the control,
// for any width and any range.
TEST_F(TrackBarTest, TheThumbSitsOnItsTickInsideTheControl) {
  struct Range {
    int min, max;
  };
  const Range ranges[] = {{0, 0}, {0, 1}, {0, 200}, {-5, 5}, {0, 10000}, {0, INT_MAX}, {INT_MIN, INT_MAX}};
  for (int width : {24, 100, 633, 1901}) {
    bar_.resize(width, 45);
    for (const Range r : ranges) {
      bar_.SetMin(INT_MIN);
      bar_.SetMax(r.max);
      bar_.SetMin(r.min);
      const std::int64_t span = static_cast<std::int64_t>(r.max) - r.min;
      for (std::int64_t offset : {std::int64_t{0}, span / 3, span / 2, span - 1, span}) {
        if (offset < 0) continue;
        const int position = static_cast<int>(r.min + offset);
        bar_.SetPosition(position);
        const QRect thumb = bar_.ThumbRect();
        const double centre = thumb.left() + thumb.width() / 2.0;
        const double tick = bar_.Geometry().CentreX(position);
        const std::string where = "width " + std::to_string(width) + ", range " +
                                  std::to_string(r.min) + ".." + std::to_string(r.max) +
                                  ", position " + std::to_string(position);
        EXPECT_LE(std::abs(centre - tick), 0.5) << where;
        EXPECT_GE(thumb.left(), 0) << where;
        EXPECT_LE(thumb.right(), width - 1) << where;
        EXPECT_EQ(thumb.height(), bar_.ThumbLength) << where;
      }
      // The ends are the first and last columns, and the columns never go back.
      const TrackBarGeometry g = bar_.Geometry();
      EXPECT_EQ(g.Column(r.min), g.FirstColumn());
      EXPECT_EQ(g.Column(r.max), r.max > r.min ? g.LastColumn() : g.FirstColumn());
      EXPECT_LE(g.Column(r.min + span / 3), g.Column(r.min + span / 2));
    }
  }
}

// What is painted: at the maximum the thumb's outline lies inside the control
// and is centred on the last (long) tick mark.
TEST_F(TrackBarTest, ThePaintedThumbAtTheMaximumIsWholeAndOnTheLastTick) {
  bar_.resize(633, 45);
  bar_.SetMax(200);
  bar_.SetPosition(200);
  const QImage image = bar_.grab().toImage();
  const QColor shadow = bar_.palette().color(QPalette::Shadow);
  const QRect thumb = bar_.ThumbRect();
  int left = image.width(), right = -1;
  for (int y = thumb.top(); y <= thumb.top() + 1; ++y) {  // its top edge, above the channel
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < qGray(shadow.rgb()) + 60) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_LE(left, right) << "no thumb painted";
  EXPECT_LT(right, image.width() - 1) << "the thumb reaches the control's edge";
  // The long end tick, in its row below the short ones.
  const int long_tick_row = bar_.TicksTop() + 4;
  std::vector<int> ticks;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, long_tick_row)) < 128) ticks.push_back(x);
  }
  ASSERT_EQ(ticks.size(), 2u) << "one long tick at each end";
  EXPECT_LE(std::abs((left + right + 1) / 2.0 - (ticks[1] + 0.5)), 0.5);
}

// Qt's slider turns the mouse's pixel into a position itself (the thumb's
// travel is ours, its arithmetic Qt's): the core's travel, which the web
// page uses, gives Qt's answers both ways.
TEST(TrackBarTravelTest, TheCoresTravelGivesQtsPositionsAndPixels) {
  struct Range {
    int min, max;
  };
  const Range ranges[] = {{0, 1}, {0, 10}, {0, 13}, {0, 200}, {-5, 5}, {0, 999}, {3, 10000}, {0, 500000}};
  for (const int length : {1, 7, 80, 300, 605, 1879}) {
    for (const Range r : ranges) {
      const mars::TTrackTravel travel{r.min, r.max};
      const std::string where = std::to_string(r.min) + ".." + std::to_string(r.max) + " on " + std::to_string(length);
      for (int pixel = -2; pixel <= length + 2; ++pixel) {
        ASSERT_EQ(travel.PositionAt(pixel, length), QStyle::sliderValueFromPosition(r.min, r.max, pixel, length))
            << where << ", pixel " << pixel;
      }
      const std::int64_t span = static_cast<std::int64_t>(r.max) - r.min;
      for (std::int64_t step = 0; step <= span; step += std::max<std::int64_t>(1, span / 997)) {
        const int position = static_cast<int>(r.min + step);
        ASSERT_EQ(travel.Offset(position, length), QStyle::sliderPositionFromValue(r.min, r.max, position, length))
            << where << ", position " << position;
      }
    }
  }
}

// A click beside the thumb moves it as the core's page step says: two
// towards the click, and not at all where the click's nearest position is
// the thumb's own.
TEST_F(TrackBarTest, AClickBesideTheThumbStepsAsTheCoreSays) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  struct Case {
    int width, max, position;
  };
  const Case cases[] = {{633, 200, 100}, {633, 200, 1}, {633, 200, 199}, {633, 10, 5}, {300, 4, 2}, {160, 3, 0}};
  for (const Case& c : cases) {
    bar_.resize(c.width, 45);
    bar_.SetMax(c.max);
    const TrackBarGeometry g = bar_.Geometry();
    const mars::TTrackTravel travel{g.min, g.max};
    int steps = 0;
    for (int x = g.TravelLeft(); x < g.TravelLeft() + g.TravelWidth(); ++x) {  // the groove
      bar_.SetPosition(c.position);
      const QRect thumb = bar_.ThumbRect();
      if (x >= thumb.left() && x <= thumb.right()) continue;
      const QPoint at(x, thumb.center().y());
      QTest::mousePress(&bar_, Qt::LeftButton, {}, at);
      QTest::mouseRelease(&bar_, Qt::LeftButton, {}, at);
      testing::ProcessPosted();
      const std::int64_t expected =
          travel.PageStepTowards(c.position, x - g.FirstColumn(), g.LastColumn() - g.FirstColumn());
      ASSERT_EQ(bar_.Position(), expected) << "width " << c.width << ", 0.." << c.max << " at " << c.position
                                           << ", click at x " << x;
      steps += expected != c.position;
    }
    EXPECT_GT(steps, 0);
  }
}

}  // namespace
}  // namespace tk
