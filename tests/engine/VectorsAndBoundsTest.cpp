/*
 * Checks Vector3::Slerp and Bounds against values worked out by hand, with a small tolerance where
 * rounding enters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Math.h"

using namespace engine;

TEST(VectorsAndBoundsTest, VectorSlerpTurnsTheDirectionAndBlendsTheLength) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  // The sine and cosine of 45 degrees: half-way between the x and z axes the direction is (h, 0,
  // h), and lengths 1 and 3 blend to 2.
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3(h, 0, h) * 2.0f},  // half the angle, half-way in length
      {{1, 0, 0}, {0, 0, 3}, 1.0f, {0, 0, 3}},
      {{1, 0, 0}, {0, 0, 3}, 2.0f, {0, 0, 3}},   // t is clamped
      {{1, 0, 0}, {0, 0, 3}, -1.0f, {1, 0, 0}},
      {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},    // same direction: length only
      {{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},  // from zero: a straight blend
  };
  for (const auto& c : cases) {
    const Vector3 v = Vector3::Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f);
  }
  // Opposite vectors turn through a right angle at the middle.
  const Vector3 mid = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  // Opposite vectors fix no single plane to turn in, so only the length and the right angle to x
  // are checked, not y or z.
  EXPECT_NEAR(mid.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(mid.x, 0.0f, 1e-5f);
}

TEST(VectorsAndBoundsTest, BoundsMoveWithMatricesAndMeetRays) {
  // Centre and full size, so the box reaches 1, 2 and 3 from its centre. The quarter turn about y
  // swaps the x and z sizes.
  const Bounds b({0, 0, 0}, {2, 4, 6});
  const Bounds turned = b.Transformed(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}));
  EXPECT_EQ(turned.center, Vector3(10, 0, 0));
  EXPECT_EQ(turned.size(), Vector3(6, 4, 2));
  float d = -1;
  // From x = -5 to the face at x = -1 is 4.
  EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), &d));
  EXPECT_FLOAT_EQ(d, 4.0f);
  EXPECT_TRUE(b.IntersectRay(Ray({0, 0, 0}, {0, 1, 0}), &d));
  EXPECT_FLOAT_EQ(d, 0.0f);  // from inside
  // Passes at y = 3, above the top at 2; the next ray points away from the box.
  EXPECT_FALSE(b.IntersectRay(Ray({-5, 3, 0}, {1, 0, 0})));
  EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0})));
  // Each axis is clamped by itself: 5 to 1, -5 to -2, while 1 is already inside.
  EXPECT_EQ(b.ClosestPoint({5, -5, 1}), Vector3(1, -2, 1));
  EXPECT_FLOAT_EQ(b.SqrDistance({3, 0, 0}), 4.0f);
}
