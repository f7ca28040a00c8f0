#pragma once
// An oriented rectangle on the ground plane (the world's x and z written as the
// box's x and y), with a point test and a one-way box test, and two angle
// helpers of the same plane. A box of zero width or height overlaps nothing.

#include <array>

#include "engine/Math.h"

namespace Util {

class BoundingOBBBox {
 public:
  enum class Pivot : int32_t {
    Center = 0,  // the given point is the box's centre
    Front = 1,   // the given point is the middle of the rear edge; the box reaches forward
  };

  // angle in radians (a heading of Utility::VectorToAngle).
  BoundingOBBBox(float x, float y, float w, float h, float angle, Pivot pivot);

  bool Overlaps(float x, float y) const { return overlaps1Way(engine::Vector2(x, y)); }
  bool Overlaps(const engine::Vector2& point) const { return overlaps1Way(point); }
  bool overlaps1Way(const engine::Vector2& point) const;
  // Whether this box's two axes fail to separate the other box from this one.
  bool overlapsWay(const BoundingOBBBox& other) const;

  std::array<engine::Vector2, 4> corner{};
  std::array<engine::Vector2, 2> axis{};
  std::array<float, 2> origin{};

 private:
  bool m_Empty = false;
};

class Utility {
 public:
  // The heading of a direction on the ground plane in [0, 2π): +z is 0, +x π/2.
  static float VectorToAngle(const engine::Vector3& dir);
  // The point `dist` away from `curr` along a heading, at curr's height.
  static void GetPointXZ(const engine::Vector3& curr, float angle, float dist, engine::Vector3& point);
};

}  // namespace Util
