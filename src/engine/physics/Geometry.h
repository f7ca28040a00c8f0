#pragma once
// The exact geometry behind ray casts and overlap tests: rays against boxes,
// spheres and triangles, closest points, and separating-axis overlap tests of
// oriented boxes, spheres and triangles.
//
// Inputs are floats; the tests compute in double, so answers are as exact as
// the float inputs allow. A ray direction need not be unit length: hit
// parameters t are in units of the direction (world distance when it is unit).
// Rays that start inside a box or a sphere do not hit it (as with the engines'
// ray casts); touching counts as overlapping.

#include "engine/Math.h"

namespace engine::geometry {

// An oriented box: centre, three unit axes and the half size along each.
struct OrientedBox {
  Vector3 center;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half;
};

struct RayHit {
  double t = 0;
  Vector3 normal;  // of the surface hit, unit length, facing the ray
  float u = 0, v = 0;  // barycentric weights of b and c (triangles only)
};

// Ray o + t·d (0 ≤ t ≤ maxT) against the axis-aligned box [lo, hi].
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& lo, const Vector3& hi, double maxT, RayHit& hit);
// Ray against the sphere.
bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius, double maxT, RayHit& hit);
// Which faces of a triangle a ray may hit. Front faces wind clockwise seen
// from the front (the engine's convention: the face normal is (b − a) × (c − a)).
enum class FaceCull { None, Back, Front };
// Ray against the triangle a, b, c.
bool RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c, double maxT,
                 FaceCull cull, RayHit& hit);

Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);
Vector3 ClosestPointOnBox(const Vector3& p, const OrientedBox& box);

bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);
bool SphereBoxOverlap(const Vector3& center, float radius, const OrientedBox& box);
bool SpheresOverlap(const Vector3& c1, float r1, const Vector3& c2, float r2);
bool TriangleBoxOverlap(const Vector3& a, const Vector3& b, const Vector3& c, const OrientedBox& box);
bool TriangleSphereOverlap(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& center, float radius);

}  // namespace engine::geometry
