#pragma once
// A collider of a mesh's triangles (every sub-mesh), in the object's space.
//
// Ray casts hit front faces only (as the engines' mesh colliders do), through
// a bounding-volume tree built on first use and again whenever the mesh or its
// version changes. Trigger tests against boxes and spheres are exact per
// triangle; two mesh colliders overlap when their world bounds do.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleBvh.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
 public:
  // The mesh (taken from the object's mesh filter when none is set as the
  // collider wakes).
  std::shared_ptr<Mesh> sharedMesh;
  // Kept for templates; every mesh collider is a triangle mesh here.
  bool convex = false;
  BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (sharedMesh, convex), (), ())

  bool Overlaps(const Collider& other) const override;
  // Whether any triangle (in world space) passes the test.
  template <class F>
  bool AnyWorldTriangleIn(const Bounds& worldBox, F&& test) const;

  // The tree over the mesh (built now if out of date).
  const TriangleBvh& tree() const;

  void Awake() override;

 protected:
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  Bounds ComputeBounds() const override;
  ShapeKey shapeKey() const override;

 private:
  mutable TriangleBvh m_tree;
  mutable const Mesh* m_treeMesh = nullptr;
  mutable uint64_t m_treeVersion = ~uint64_t(0);
};

template <class F>
bool MeshCollider::AnyWorldTriangleIn(const Bounds& worldBox, F&& test) const {
  const TriangleBvh& t = tree();
  if (t.empty() || !transform()) return false;
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  const Bounds local = worldBox.Transformed(transform()->worldToLocalMatrix());
  return t.AnyInBox(local.min(), local.max(), [&](int, const Vector3& a, const Vector3& b, const Vector3& c) {
    return test(toWorld.MultiplyPoint3x4(a), toWorld.MultiplyPoint3x4(b), toWorld.MultiplyPoint3x4(c));
  });
}

}  // namespace engine
