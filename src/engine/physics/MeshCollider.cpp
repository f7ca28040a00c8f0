/*
 * Answers ray casts and overlap tests against a mesh's triangles. Queries start from tree(), which
 * brings the cached triangle tree up to date on demand, so even a const query may write to the
 * cache. A ray is carried into mesh space, traced there, and its hit carried back to world space.
 * Overlap tests work the other way: AnyWorldTriangleIn turns candidate triangles into world space
 * for the exact shape tests.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshCollider::Awake() {
  // Added to an object with a mesh and none of its own: it takes that mesh.
  if (!sharedMesh)
    if (const MeshFilter* f = GetComponent<MeshFilter>()) sharedMesh = f->sharedMesh();
}

// Compares the mesh's address and version with those of the last build and rebuilds when either
// differs. Losing the mesh empties the tree and resets the address, so setting any mesh later
// forces a build. The reference is to the cached member, whose contents change with the next
// rebuild.
const TriangleBvh& MeshCollider::tree() const {
  if (!sharedMesh) {
    if (m_treeMesh) {
      m_tree.Clear();
      m_treeMesh = nullptr;
    }
    return m_tree;
  }
  if (m_treeMesh != sharedMesh.get() || m_treeVersion != sharedMesh->version()) {
    m_tree.Build(sharedMesh->vertices(), sharedMesh->triangles());
    m_treeMesh = sharedMesh.get();
    m_treeVersion = sharedMesh->version();
  }
  return m_tree;
}

Collider::ShapeKey MeshCollider::shapeKey() const {
  ShapeKey key;
  if (!sharedMesh) return key;
  const Bounds& b = sharedMesh->bounds();  // recalculated bounds keep the mesh's version
  key = {{b.center.x, b.center.y, b.center.z, b.extents.x, b.extents.y, b.extents.z}, sharedMesh.get(), sharedMesh->version()};
  return key;
}

Bounds MeshCollider::ComputeBounds() const {
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!sharedMesh) return Bounds(transform() ? transform()->position() : Vector3::zero(), Vector3::zero());
  return transform() ? sharedMesh->bounds().Transformed(transform()->localToWorldMatrix()) : sharedMesh->bounds();
}

bool MeshCollider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const TriangleBvh& t = tree();
  if (t.empty()) return false;
  const Transform* tr = transform();
  const Matrix4x4 toWorld = tr ? tr->localToWorldMatrix() : Matrix4x4::identity();
  const Matrix4x4 toLocal = tr ? tr->worldToLocalMatrix() : Matrix4x4::identity();
  // The local direction is deliberately not normalized, so t means the same in both spaces and
  // maxDistance needs no conversion. At scale 2 a unit direction becomes 0.5 long; a surface 6
  // world units away lies 3 local units away, and 3 / 0.5 is again 6.
  const Vector3 o = toLocal.MultiplyPoint3x4(ray.origin), d = toLocal.MultiplyVector(ray.direction);
  // A mirroring transform turns the mesh's front faces to the back in world space.
  const Vector3 cx = toWorld.MultiplyVector(Vector3::right()), cy = toWorld.MultiplyVector(Vector3::up()),
                cz = toWorld.MultiplyVector(Vector3::forward());
  const bool mirrored = Vector3::Dot(Vector3::Cross(cx, cy), cz) < 0;
  geometry::RayHit h;
  int tri = -1;
  if (!t.Raycast(o, d, maxDistance, mirrored ? geometry::FaceCull::Front : geometry::FaceCull::Back, h, tri))
    return false;
  hit.distance = static_cast<float>(h.t);
  hit.point = ray.GetPoint(hit.distance);
  // Normals go through the transpose of the inverse matrix, hence the swapped indices into
  // toLocal. Using toWorld would tilt them off the surface under uneven scale.
  Vector3 n(toLocal(0, 0) * h.normal.x + toLocal(1, 0) * h.normal.y + toLocal(2, 0) * h.normal.z,
            toLocal(0, 1) * h.normal.x + toLocal(1, 1) * h.normal.y + toLocal(2, 1) * h.normal.z,
            toLocal(0, 2) * h.normal.x + toLocal(1, 2) * h.normal.y + toLocal(2, 2) * h.normal.z);
  hit.normal = n.normalized();
  hit.triangleIndex = tri;
  // u and v weigh corners b and c, and a gets the rest: u = 0.2, v = 0.3 gives (0.5, 0.2, 0.3).
  hit.barycentricCoordinate = Vector3(1.0f - h.u - h.v, h.u, h.v);
  // The triangle's corners: find its sub-mesh (triangles count through the
  // sub-meshes in order).
  uint32_t corner[3] = {0, 0, 0};
  bool haveCorners = false;
  // An offset into the index lists laid end to end, reduced by each sub-mesh passed. With lists of
  // 6 and 9 indices, triangle 3 starts at 9, skips 6 and lands on entry 3 of the second.
  size_t first = static_cast<size_t>(tri) * 3;
  for (int sm = 0; sm < sharedMesh->subMeshCount() && !haveCorners; ++sm) {
    const auto& sub = sharedMesh->GetTriangles(sm);
    if (first < sub.size()) {
      corner[0] = sub[first];
      corner[1] = sub[first + 1];
      corner[2] = sub[first + 2];
      haveCorners = true;
    } else {
      first -= sub.size();
    }
  }
  auto interpolate = [&](const std::vector<Vector2>& uv) {
    if (uv.empty() || !haveCorners) return Vector2::zero();
    const Vector3& w = hit.barycentricCoordinate;
    return uv[corner[0]] * w.x + uv[corner[1]] * w.y + uv[corner[2]] * w.z;
  };
  hit.textureCoord = interpolate(sharedMesh->uv());
  hit.textureCoord2 = interpolate(sharedMesh->uv2());
  return true;
}

bool MeshCollider::Overlaps(const Collider& other) const {
  if (!other.bounds().Intersects(bounds())) return false;
  if (auto* b = dynamic_cast<const BoxCollider*>(&other)) {
    const geometry::OrientedBox box = b->worldBox();
    return AnyWorldTriangleIn(b->bounds(), [&](const Vector3& a, const Vector3& bb, const Vector3& c) {
      return geometry::TriangleBoxOverlap(a, bb, c, box);
    });
  }
  if (auto* s = dynamic_cast<const SphereCollider*>(&other)) {
    const Vector3 center = s->worldCenter();
    const float r = s->worldRadius();
    return AnyWorldTriangleIn(s->bounds(), [&](const Vector3& a, const Vector3& bb, const Vector3& c) {
      return geometry::TriangleSphereOverlap(a, bb, c, center, r);
    });
  }
  return true;  // two meshes: by their bounds
}

}  // namespace engine
