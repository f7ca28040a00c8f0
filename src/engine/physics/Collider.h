#pragma once
// Colliders: the shapes that ray casts and trigger tests see. No dynamics: a
// collider stays where its transform puts it.
//
// A collider takes part while it is enabled and its object is active in the
// hierarchy. A trigger collider is passed through by nothing but reports the
// colliders that overlap it (OnTriggerEnter, OnTriggerStay, OnTriggerExit on
// the behaviours of both objects, each physics step, see Physics.h). Ray casts
// hit triggers unless asked not to.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  BOOST_DESCRIBE_CLASS(Collider, (), (isTrigger), (), ())

  // The box around the collider in world space: kept, and computed again only
  // after its transform (or an ancestor's) or its shape changed.
  Bounds bounds() const;
  // Moves on whenever the kept bounds are computed again.
  uint64_t boundsStamp() const {
    bounds();
    return m_boundsStamp;
  }
  // The point of the world bounds nearest to p (p itself inside them).
  Vector3 ClosestPointOnBounds(const Vector3& p) const { return bounds().ClosestPoint(p); }
  // This collider alone against the ray (direction need not be unit length).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // The overlap test of trigger contacts.
  virtual bool Overlaps(const Collider& other) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class BoxCollider;
  friend class SphereCollider;
  friend class MeshCollider;
  // Ray (unit direction) against the shape; fills point, normal, distance and
  // the mesh fields.
  virtual bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // The world bounds, computed now.
  virtual Bounds ComputeBounds() const = 0;
  // What the shape is made of (the kept bounds hold while it stays the same).
  struct ShapeKey {
    float values[6] = {0, 0, 0, 0, 0, 0};
    const void* source = nullptr;
    uint64_t version = 0;
    bool operator==(const ShapeKey&) const = default;
  };
  virtual ShapeKey shapeKey() const = 0;

 private:
  mutable Bounds m_bounds;
  mutable ShapeKey m_boundsShape;
  mutable const Transform* m_boundsTransform = nullptr;
  mutable uint32_t m_boundsVersion = 0;
  mutable bool m_boundsKept = false;
  mutable uint64_t m_boundsStamp = 0;
};

// A box of `size` around `center`, both in the object's space.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
  BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (center, size), (), ())

  bool Overlaps(const Collider& other) const override;
  geometry::OrientedBox worldBox() const;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds ComputeBounds() const override;
  ShapeKey shapeKey() const override { return {{center.x, center.y, center.z, size.x, size.y, size.z}}; }
};

// A sphere around `center` (object space); the radius grows with the largest
// of the object's world scale factors.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (center, radius), (), ())

  bool Overlaps(const Collider& other) const override;
  Vector3 worldCenter() const;
  float worldRadius() const;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds ComputeBounds() const override;
  ShapeKey shapeKey() const override { return {{center.x, center.y, center.z, radius, 0, 0}}; }
};

}  // namespace engine
