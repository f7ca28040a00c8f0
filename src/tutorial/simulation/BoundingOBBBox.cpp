/*
 * Turns a position, size and heading into four corners and two scaled edge axes, on which the
 * overlap tests become plain interval checks; the angle helpers use the same headings.
 */
#include "tutorial/simulation/BoundingOBBBox.h"

#include <algorithm>
#include <cmath>

namespace Util {

BoundingOBBBox::BoundingOBBBox(float x, float y, float w, float h, float angle, Pivot pivot) {
  m_Empty = !(w > 0.0f) || !(h > 0.0f);
  // Negating the angle turns the forward edge Y towards the heading: 0 gives (0, 1) and π/2 gives
  // (1, 0).
  const double a = -static_cast<double>(angle);
  engine::Vector2 X(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)));
  engine::Vector2 Y(static_cast<float>(-std::sin(a)), static_cast<float>(std::cos(a)));
  X = X * (w / 2.0f);
  const engine::Vector2 C(x, y);
  if (pivot == Pivot::Front) {
    Y = Y * h;
    corner = {C - X, C + X, C + X + Y, C - X + Y};
  } else {
    Y = Y * (h / 2.0f);
    corner = {C - X - Y, C + X - Y, C + X + Y, C - X + Y};
  }
  // An edge of zero length would divide by zero below.
  if (m_Empty) return;
  axis[0] = corner[1] - corner[0];
  axis[1] = corner[3] - corner[0];
  for (int i = 0; i < 2; ++i) {
    // Dividing by the squared length maps the edge onto origin to origin + 1: on an edge of length
    // 4, a point 1 along it projects to origin + 0.25.
    axis[i] = axis[i] / axis[i].sqrMagnitude();
    origin[i] = engine::Vector2::Dot(corner[0], axis[i]);
  }
}

bool BoundingOBBBox::overlaps1Way(const engine::Vector2& point) const {
  if (m_Empty) return false;
  for (int i = 0; i < 2; ++i) {
    const float t = engine::Vector2::Dot(point, axis[i]);
    if (t > origin[i] + 1.0f || t < origin[i]) return false;
  }
  return true;
}

bool BoundingOBBBox::overlapsWay(const BoundingOBBBox& other) const {
  if (m_Empty || other.m_Empty) return false;
  for (int i = 0; i < 2; ++i) {
    float tMin = engine::Vector2::Dot(other.corner[0], axis[i]);
    float tMax = tMin;
    for (int c = 1; c < 4; ++c) {
      const float t = engine::Vector2::Dot(other.corner[c], axis[i]);
      tMin = std::min(tMin, t);
      tMax = std::max(tMax, t);
    }
    if (tMin > origin[i] + 1.0f || tMax < origin[i]) return false;
  }
  return true;
}

float Utility::VectorToAngle(const engine::Vector3& dir) {
  float angle = std::atan2(dir.x, dir.z);
  // atan2 gives -π to π, so -x comes out as -π/2 and becomes 3π/2.
  if (angle < 0.0f) angle += 6.2831855f;
  return angle;
}

void Utility::GetPointXZ(const engine::Vector3& curr, float angle, float dist, engine::Vector3& point) {
  point = engine::Vector3(curr.x + std::sin(angle) * dist, curr.y, curr.z + std::cos(angle) * dist);
}

}  // namespace Util
