// The small parts of the battle simulation: counted unit flags, the damage
// formulas' random numbers and the oriented box on the ground plane.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "tutorial/simulation/BoundingOBBBox.h"
#include "tutorial/simulation/GCountBitFlag.h"
#include "tutorial/simulation/TutorialUtility.h"

namespace {

using Tutorial::Utility;

// Holders are counted per registered bit: Add(3) followed by Add(1) gives bit 1 two holders and
// bit 2 one, so bit 1 goes only with the second Remove(1).
TEST(CountBitFlagTest, AFlagStaysSetUntilItsLastHolderRemovesIt) {
  GCountBitFlag flags;
  flags.AddKey(1);  // Stunned
  flags.AddKey(2);  // KnockDown
  flags.AddKey(1);  // a second registration changes nothing
  struct Case {
    const char* step;
    bool add;
    int32_t bits;
    bool changed;
    int32_t value;
  };
  // The rows run against one shared flags object and build on each other, so their order matters.
  const Case cases[] = {
      {"both set by one add", true, 3, true, 3},
      {"a second holder of Stunned", true, 1, false, 3},
      {"the first holder leaves", false, 1, false, 3},
      {"the last holder leaves", false, 1, true, 2},
      {"bits of an unregistered value are ignored", true, 8, false, 2},
      {"KnockDown goes", false, 2, true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.add ? flags.Add(c.bits) : flags.Remove(c.bits), c.changed) << c.step;
    EXPECT_EQ(flags.GetValue(), c.value) << c.step;
  }
}

// A true result from Remove does not prove that the value changed: nothing was added before, and
// the value is 0 afterwards.
TEST(CountBitFlagTest, RemovingAFlagNeverAddedReportsAChangeAndLeavesItClear) {
  GCountBitFlag flags;
  flags.AddKey(256);
  EXPECT_TRUE(flags.Remove(256));
  EXPECT_EQ(flags.GetValue(), 0);
  // The counter did not go below zero: one add sets the flag again.
  EXPECT_TRUE(flags.Add(256));
  EXPECT_EQ(flags.GetValue(), 256);
  // Clear drops the registered keys but keeps the value, so 256 can still be read while Remove
  // ignores the bit.
  flags.Clear();
  EXPECT_FALSE(flags.Remove(256));  // no keys any more
  EXPECT_EQ(flags.GetValue(), 256);
}

TEST(TutorialUtilityTest, TheGeneratorFollowsItsExactSequence) {
  struct Case {
    int64_t seed;
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {1, {41, 18467, 6334, 26500, 19169}},
      {0, {38, 7719, 21238}},
      {-1, {35, 29739, 3374}},  // a negative state shifts as a signed number
  };
  for (const Case& c : cases) {
    // The generator's state is static and moves on with each draw, so every sequence has to start
    // by setting it.
    Utility::holdrand = c.seed;
    for (int32_t expected : c.values) EXPECT_EQ(Utility::Random(), expected) << "seed " << c.seed;
  }
  // Each call takes one draw: RandomFloat scales the first, 41, by 32767, and RandomUInt returns
  // the second, 18467.
  Utility::holdrand = 1;
  EXPECT_FLOAT_EQ(Utility::RandomFloat(), 41.0f / 32767.0f);
  EXPECT_EQ(Utility::RandomUInt(), 18467u);
}

TEST(TutorialUtilityTest, ChancesAndRangesKeepTheirBounds) {
  Utility::holdrand = 1;  // next step yields 41
  EXPECT_FALSE(Utility::Chance(0.0f));
  Utility::holdrand = 1;
  // The draw of 41 equals the chance exactly and still succeeds, so the comparison includes
  // equality.
  EXPECT_TRUE(Utility::Chance(41.0f / 32767.0f));
  EXPECT_TRUE(Utility::Chance(1.0f));
  EXPECT_TRUE(Utility::Chance(1.5f));
  EXPECT_FALSE(Utility::Chance(-0.1f));
  EXPECT_TRUE(Utility::Chance(2.0));
  EXPECT_FALSE(Utility::Chance(-1.0));
  EXPECT_EQ(Utility::Random(5, 5), 5);
  std::set<int32_t> seen;
  // Bounds may come in reverse order, and the larger one is excluded: Random(9, 3) yields 3 to 8.
  // The set is sorted, so its ends are the extremes seen.
  for (int i = 0; i < 400; ++i) seen.insert(Utility::Random(9, 3));
  EXPECT_EQ(*seen.begin(), 3);
  EXPECT_EQ(*seen.rbegin(), 8);
  // The float form also takes reversed bounds, but here both ends are allowed.
  for (int i = 0; i < 200; ++i) {
    const float f = Utility::Random(2.0f, 1.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  std::vector<int> list{1, 2, 3, 4, 5};
  // Only the contents are checked, not the new order: a value lost in the swaps would leave the
  // set smaller.
  Utility::Shuffle(list);
  EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(BoundingOBBBoxTest, PointsInsideAndOutsideOfTurnedBoxes) {
  using Pivot = Util::BoundingOBBBox::Pivot;
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    float w, h, angle;
    Pivot pivot;
    float x, y;
    bool inside;
  };
  // With Pivot::Front the box starts at its origin and reaches h along its heading: 2x5 at angle 0
  // covers x -1 to 1 and y 0 to 5, edges included, so (1, 0) is inside. A turn of pi / 2 points it
  // along +x. Pivot::Center spreads h both ways, -2 to 2 for h = 4. A box without width or height
  // contains nothing, not even its own origin.
  const Case cases[] = {
      {2, 5, 0, Pivot::Front, 0, 4.9f, true},      {2, 5, 0, Pivot::Front, 0.9f, 0.1f, true},
      {2, 5, 0, Pivot::Front, 0, -0.1f, false},    {2, 5, 0, Pivot::Front, 1.1f, 2, false},
      {2, 5, 0, Pivot::Front, 0, 5.1f, false},     {2, 5, 0, Pivot::Front, 1, 0, true},
      {2, 5, pi / 2, Pivot::Front, 4, 0, true},    {2, 5, pi / 2, Pivot::Front, 0, 4, false},
      {2, 4, 0, Pivot::Center, 0, -1.9f, true},    {2, 4, 0, Pivot::Center, 0.9f, 1.9f, true},
      {2, 4, 0, Pivot::Center, 0, 2.1f, false},    {0, 5, 0, Pivot::Front, 0, 1, false},
      {2, 0, 0, Pivot::Front, 0, 0, false},
  };
  for (const Case& c : cases) {
    Util::BoundingOBBBox box(0, 0, c.w, c.h, c.angle, c.pivot);
    EXPECT_EQ(box.Overlaps(c.x, c.y), c.inside) << c.w << "x" << c.h << " at " << c.angle << ": " << c.x << ","
                                                 << c.y;
  }
  // Box a spans y 0 to 5; the centred box at y = 4 spans 2 to 6 and overlaps it, the one at y = 10
  // spans 8 to 12 and does not.
  const Util::BoundingOBBBox a(0, 0, 2, 5, 0, Pivot::Front);
  EXPECT_TRUE(a.overlapsWay(Util::BoundingOBBBox(0, 4, 2, 4, 0, Pivot::Center)));
  EXPECT_FALSE(a.overlapsWay(Util::BoundingOBBBox(0, 10, 2, 4, 0, Pivot::Center)));
}

// Headings start at +z and grow towards +x; -x gives 3 * pi / 2 rather than a negative angle.
TEST(BoundingOBBBoxTest, HeadingsOfDirectionsOnTheGround) {
  const float pi = std::numbers::pi_v<float>;
  EXPECT_FLOAT_EQ(Util::Utility::VectorToAngle({0, 0, 1}), 0.0f);
  EXPECT_FLOAT_EQ(Util::Utility::VectorToAngle({1, 0, 0}), pi / 2);
  EXPECT_FLOAT_EQ(Util::Utility::VectorToAngle({0, 0, -1}), pi);
  EXPECT_NEAR(Util::Utility::VectorToAngle({-1, 0, 0}), 3 * pi / 2, 1e-5f);
  engine::Vector3 point;
  // Four units along heading pi / 2 move x from 1 to 5, while y is carried over; z needs a
  // tolerance because the cosine of a rounded pi / 2 is not exactly 0.
  Util::Utility::GetPointXZ({1, 2, 3}, pi / 2, 4, point);
  EXPECT_NEAR(point.x, 5, 1e-5f);
  EXPECT_FLOAT_EQ(point.y, 2);
  EXPECT_NEAR(point.z, 3, 1e-5f);
}

}  // namespace
