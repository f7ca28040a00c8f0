/*
 * Checks that seeded noise is repeatable, smooth and within -1 to 1, and that the shared random
 * vector follows game time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FractalNoise.h"
#include "support/EngineTest.h"

using namespace engine;

TEST(FractalNoiseTest, NoiseIsSmoothBoundedAndRepeatable) {
  FractalNoise a(5), b(5), c(6);
  // The limits start reversed so that the samples themselves set both.
  float lo = 1, hi = -1;
  bool differs = false;
  for (int i = 0; i < 2000; ++i) {
    const float x = i * 0.01f;
    const float v = a.Sample(x);
    EXPECT_EQ(v, b.Sample(x));
    differs |= v != c.Sample(x);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    // Smooth: neighbouring samples 0.001 apart differ by little.
    EXPECT_LT(std::fabs(a.Sample(x + 0.001f) - v), 0.05f);
  }
  EXPECT_TRUE(differs);
  EXPECT_GE(lo, -1.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_GT(hi - lo, 0.5f);  // it does vary
}

class SmoothRandomTest : public testsupport::EngineTest {};

TEST_F(SmoothRandomTest, TheVectorMovesWithGameTime) {
  const Vector3 start = SmoothRandom::GetVector3(100);
  Step(30, 0.1f);
  const Vector3 later = SmoothRandom::GetVector3(100);
  EXPECT_NE(start, later);
  EXPECT_NE(later.x, later.y);
  // With time scale 0 further frames add no game time, so the vector must stay exactly the same.
  Time::SetTimeScale(0);
  Step(5, 0.1f);
  EXPECT_EQ(SmoothRandom::GetVector3(100), later);
}
