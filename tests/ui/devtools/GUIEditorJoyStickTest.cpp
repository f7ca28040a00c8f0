// The editor joystick's direction snapping and stick rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/devtools/GUIEditorJoyStick.h"

namespace {

using engine::Vector2;

// Swapping the usual atan2 order puts 0 at +y and makes angles towards +x positive, up to 180
// either way.
float DegreesFromUp(const Vector2& v) { return std::atan2(v.x, v.y) * 180.0f / 3.14159265f; }

TEST(EditorJoyStickTest, DirectionsSnapToWholeTwentiesFromStraightUpKeepingTheLength) {
  struct Case {
    float degrees;  // clockwise from straight up
    float snapped;
  };
  // 29 and 31 straddle the midpoint 30, so they part to 20 and 40.
  for (const Case& c : std::vector<Case>{{5, 0}, {-5, 0}, {15, 20}, {-15, -20}, {29, 20}, {31, 40}, {175, 180}, {-100, -100}}) {
    const float rad = c.degrees * 3.14159265f / 180.0f;
    // Length 2, not 1, so that a snap returning a unit vector would fail the magnitude check.
    const Vector2 v(2 * std::sin(rad), 2 * std::cos(rad));
    const Vector2 s = GUIEditorJoyStick::SnapTo(v, 20);
    // Straight down may read as 180 or -180, so sizes are compared here and the side separately.
    EXPECT_NEAR(std::fabs(DegreesFromUp(s)), std::fabs(c.snapped), 1e-2) << c.degrees;
    if (c.snapped != 0 && std::fabs(c.snapped) != 180) {
      EXPECT_EQ(s.x > 0, c.snapped > 0) << c.degrees;
    }
    EXPECT_NEAR(s.magnitude(), 2, 1e-4) << c.degrees;
  }
}

TEST(EditorJoyStickTest, TheStickIsNormalisedRoundedToOneDecimalMirroredAndSnapped) {
  const Vector2 move = GUIEditorJoyStick::StickMove({0.5f, 0.5f});  // (0.7, 0.7) → (-0.7, 0.7): 45° left → 40°
  EXPECT_NEAR(DegreesFromUp(move), -40, 1e-2);
  // A centred stick has no direction to normalise and must stay zero.
  EXPECT_EQ(GUIEditorJoyStick::StickMove({0, 0}), Vector2(0, 0));
}

}  // namespace
