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

  // The box around the collider in world space.
  virtual Bounds bounds() const = 0;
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
};

// A box of `size` around `center`, both in the object's space.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
  BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (center, size), (), ())

  Bounds bounds() const override;
  bool Overlaps(const Collider& other) const override;
  geometry::OrientedBox worldBox() const;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

// A sphere around `center` (object space); the radius grows with the largest
// of the object's world scale factors.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (center, radius), (), ())

  Bounds bounds() const override;
  bool Overlaps(const Collider& other) const override;
  Vector3 worldCenter() const;
  float worldRadius() const;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
