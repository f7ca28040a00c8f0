/*
 * Answers position, length and nearest-point queries by flattening the control points into a
 * world-space polyline. Each query calls Sample afresh, so a change to the points, the loop flag
 * or the transform takes effect at once, at the cost of rebuilding the pieces. The running
 * distances turn a 0..1 parameter into a place on the polyline and back.
 */
#include "engine/anim/CameraPath.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {
constexpr int kPiecesPerSpan = 16;

Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}
}  // namespace

void CameraPath::Sample(std::vector<Vector3>& pts, std::vector<float>& dist) const {
  pts.clear();
  dist.clear();
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  const Transform* t = transform();
  auto world = [&](const Vector3& p) { return t ? t->TransformPoint(p) : p; };
  auto at = [&](int i) {
    // The second modulo wraps negative indices: with n = 4, i = -1 gives 3. An open path repeats
    // its end points instead, so the outer spans also have four points for the curve.
    if (loop) return points[static_cast<size_t>(((i % n) + n) % n)];
    return points[static_cast<size_t>(std::clamp(i, 0, n - 1))];
  };
  const int spans = loop ? n : n - 1;
  pts.push_back(world(points[0]));
  for (int s = 0; s < spans; ++s) {
    if (interpolation == PathInterpolation::Linear) {
      pts.push_back(world(at(s + 1)));
      continue;
    }
    // Starts at 1 because the span's first point is already in the list, as the end of the span
    // before.
    for (int k = 1; k <= kPiecesPerSpan; ++k)
      pts.push_back(world(CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2), static_cast<float>(k) / kPiecesPerSpan)));
  }
  dist.resize(pts.size());
  dist[0] = 0;
  for (size_t i = 1; i < pts.size(); ++i) dist[i] = dist[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
}

float CameraPath::length() const {
  std::vector<Vector3> pts;
  std::vector<float> dist;
  Sample(pts, dist);
  return dist.empty() ? 0.0f : dist.back();
}

Vector3 CameraPath::GetPathPosition(float p) const {
  std::vector<Vector3> pts;
  std::vector<float> dist;
  Sample(pts, dist);
  if (pts.empty()) return transform() ? transform()->position() : Vector3::zero();
  if (pts.size() == 1 || dist.back() <= 0) return pts.front();
  p = loop ? Mathf::Repeat(p, 1.0f) : Mathf::Clamp01(p);
  const float target = p * dist.back();
  for (size_t i = 1; i < pts.size(); ++i)
    if (dist[i] >= target) {
      // With distances 0, 2, 6 and p = 0.5 the target is 3, found in the second piece at f = (3 -
      // 2) / 4 = 0.25.
      const float piece = dist[i] - dist[i - 1];
      const float f = piece > 0 ? (target - dist[i - 1]) / piece : 0.0f;
      return Vector3::LerpUnclamped(pts[i - 1], pts[i], f);
    }
  return pts.back();
}

float CameraPath::GetNearestPathPercent(const Vector3& world) const {
  std::vector<Vector3> pts;
  std::vector<float> dist;
  Sample(pts, dist);
  if (pts.size() < 2 || dist.back() <= 0) return 0.0f;
  float best = INFINITY, bestDist = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const Vector3 a = pts[i - 1], ab = pts[i] - a;
    const float len2 = ab.sqrMagnitude();
    // Projects the position onto the piece and clamps to its ends; a piece of no length counts as
    // its start point.
    const float f = len2 > 0 ? Mathf::Clamp01(Vector3::Dot(world - a, ab) / len2) : 0.0f;
    const float d2 = (a + ab * f - world).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      bestDist = dist[i - 1] + (dist[i] - dist[i - 1]) * f;
    }
  }
  return bestDist / dist.back();
}

}  // namespace engine
