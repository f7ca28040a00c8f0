/*
 * Answers ray casts, overlap tests and world-bounds queries for box and sphere colliders by
 * bringing each shape into the form the geometry functions take. Raycast screens the ray and hands
 * it to the concrete shape's RaycastShape, while bounds() calls ComputeBounds when the kept box is
 * out of date. Enabling a collider adds it to the current physics world, and disabling removes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The normal of a surface in local space, turned into world space.
Vector3 WorldNormal(const Matrix4x4& worldToLocal, const Vector3& n) {
  // The inverse transpose of the local-to-world matrix is the transpose of
  // worldToLocal's 3×3 part.
  return Vector3(worldToLocal(0, 0) * n.x + worldToLocal(1, 0) * n.y + worldToLocal(2, 0) * n.z,
                 worldToLocal(0, 1) * n.x + worldToLocal(1, 1) * n.y + worldToLocal(2, 1) * n.z,
                 worldToLocal(0, 2) * n.x + worldToLocal(1, 2) * n.y + worldToLocal(2, 2) * n.z)
      .normalized();
}
}  // namespace

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

// The kept box is reused while the transform, its world version and the shape key all match the
// last computation. A field that affects ComputeBounds therefore has to be part of shapeKey(), or
// changing it would leave the old box in place. The stamp moves with each recomputation, even if
// the new box equals the old. Though const, the method writes the kept state, so simultaneous
// calls on one collider need outside locking.
Bounds Collider::bounds() const {
  const Transform* t = transform();
  const uint32_t version = t ? t->worldVersion() : 0;
  const ShapeKey shape = shapeKey();
  if (m_boundsKept && t == m_boundsTransform && version == m_boundsVersion && shape == m_boundsShape) return m_bounds;
  m_bounds = ComputeBounds();
  m_boundsShape = shape;
  m_boundsTransform = t;
  m_boundsVersion = version;
  m_boundsKept = true;
  ++m_boundsStamp;
  return m_bounds;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Current().Remove(this); }

// Leaves hit untouched on a miss, because the shape fills a local record that is copied out only
// on success. The direction limit applies to the squared length, so a direction shorter than 1e-6
// counts as none.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (ray.direction.sqrMagnitude() < 1e-12f || maxDistance < 0) return false;
  Ray unit(ray.origin, ray.direction);
  RaycastHit h;
  if (!RaycastShape(unit, maxDistance, h)) return false;
  h.collider = const_cast<Collider*>(this);
  hit = h;
  return true;
}

// ---------------------------------------------------------------- BoxCollider

geometry::OrientedBox BoxCollider::worldBox() const {
  geometry::OrientedBox box;
  const Transform* t = transform();
  if (!t) {
    box.center = center;
    box.half = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    return box;
  }
  const Quaternion r = t->rotation();
  const Vector3 s = t->lossyScale();
  box.center = t->TransformPoint(center);
  box.axis[0] = r * Vector3::right();
  box.axis[1] = r * Vector3::up();
  box.axis[2] = r * Vector3::forward();
  box.half = Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)) * 0.5f;
  return box;
}

Bounds BoxCollider::ComputeBounds() const {
  Bounds local(center, Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)));
  const Transform* t = transform();
  return t ? local.Transformed(t->localToWorldMatrix()) : local;
}

// Works in the box's own space, where the box is axis-aligned. The local direction must not be
// normalised: with scale 2 along x, a world ray from x = -5 towards +x becomes a start of -2.5 and
// a step of 0.5. It meets the face of a unit box at -0.5 when t = 4, and the world face at -1 is 4
// away.
bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const Transform* t = transform();
  const Matrix4x4 toLocal = t ? t->worldToLocalMatrix() : Matrix4x4::identity();
  // Affine: o + t·d maps to o' + t·d', so t is a world distance on both sides.
  const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin), d = toLocal.MultiplyVector(ray.direction);
  const Vector3 half = Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
  geometry::RayHit h;
  if (!geometry::RayBox(o, d, center - half, center + half, maxDistance, h)) return false;
  hit.distance = static_cast<float>(h.t);
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = WorldNormal(toLocal, h.normal);
  return true;
}

// ---------------------------------------------------------------- SphereCollider

Vector3 SphereCollider::worldCenter() const {
  const Transform* t = transform();
  return t ? t->TransformPoint(center) : center;
}

// Uneven scale takes the largest factor, so the shape stays a sphere: radius 0.5 with scale (1,
// -3, 2) gives 1.5. The absolute values keep a negative radius or mirrored scale from producing a
// negative result.
float SphereCollider::worldRadius() const {
  const Transform* t = transform();
  if (!t) return std::fabs(radius);
  const Vector3 s = t->lossyScale();
  return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::ComputeBounds() const {
  const float r = worldRadius();
  return Bounds(worldCenter(), Vector3(r, r, r) * 2.0f);
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  geometry::RayHit h;
  if (!geometry::RaySphere(ray.origin, ray.direction, worldCenter(), worldRadius(), maxDistance, h)) return false;
  hit.distance = static_cast<float>(h.t);
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = h.normal;
  return true;
}

// ---------------------------------------------------------------- overlaps

bool BoxCollider::Overlaps(const Collider& other) const {
  if (auto* b = dynamic_cast<const BoxCollider*>(&other)) return geometry::BoxesOverlap(worldBox(), b->worldBox());
  if (auto* s = dynamic_cast<const SphereCollider*>(&other))
    return geometry::SphereBoxOverlap(s->worldCenter(), s->worldRadius(), worldBox());
  if (auto* m = dynamic_cast<const MeshCollider*>(&other)) return m->Overlaps(*this);
  return false;
}

bool SphereCollider::Overlaps(const Collider& other) const {
  if (auto* s = dynamic_cast<const SphereCollider*>(&other))
    return geometry::SpheresOverlap(worldCenter(), worldRadius(), s->worldCenter(), s->worldRadius());
  // Mixed pairs go to the other shape's test. BoxCollider handles a sphere itself, so the call
  // does not come back here.
  if (auto* b = dynamic_cast<const BoxCollider*>(&other)) return b->Overlaps(*this);
  if (auto* m = dynamic_cast<const MeshCollider*>(&other)) return m->Overlaps(*this);
  return false;
}

}  // namespace engine
