#pragma once
// A bounding-volume tree over the triangles of a mesh, for ray casts and
// overlap queries against meshes of any size.
//
// The tree keeps its own copy of the positions and indices it was built from,
// so a later change of the mesh does not disturb it (a collider rebuilds it).
// Ray casts return the nearest hit; the triangle test is Geometry's exact one.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Geometry.h"

namespace engine {

class TriangleBvh {
 public:
  // `indices` holds three vertex indices per triangle; triangles naming a vertex
  // that does not exist are left out.
  void Build(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices);
  void Clear();

  size_t triangleCount() const { return m_triangles.size(); }
  bool empty() const { return m_triangles.empty(); }
  // The box around every triangle (zero size when empty).
  Bounds bounds() const;

  // Nearest triangle hit by o + t·d with 0 ≤ t ≤ maxT; `triangle` is its index
  // in the mesh's triangle list.
  bool Raycast(const Vector3& o, const Vector3& d, double maxT, geometry::FaceCull cull, geometry::RayHit& hit,
               int& triangle) const;
  // Calls visit(triangleIndex, a, b, c) for each triangle whose box meets [lo, hi]
  // until visit returns true; returns whether one did.
  template <class F>
  bool AnyInBox(const Vector3& lo, const Vector3& hi, F&& visit) const {
    if (m_nodes.empty()) return false;
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const Node& n = m_nodes[stack[--top]];
      if (n.hi.x < lo.x || n.lo.x > hi.x || n.hi.y < lo.y || n.lo.y > hi.y || n.hi.z < lo.z || n.lo.z > hi.z) continue;
      if (n.count > 0) {
        for (uint32_t i = n.start; i < n.start + n.count; ++i) {
          const Tri& t = m_triangles[i];
          if (visit(static_cast<int>(t.source), t.a, t.b, t.c)) return true;
        }
      } else if (top + 2 <= 64) {
        stack[top++] = n.right;
        stack[top++] = static_cast<uint32_t>(&n - m_nodes.data()) + 1;
      }
    }
    return false;
  }

 private:
  struct Node {
    Vector3 lo, hi;
    uint32_t start = 0, count = 0;  // leaf: triangles [start, start + count)
    uint32_t right = 0;             // inner: the right child (the left one follows the node)
  };
  struct Tri {
    Vector3 a, b, c;
    uint32_t source;  // index in the mesh's triangle list
  };
  uint32_t BuildNode(uint32_t start, uint32_t count, int depth);

  std::vector<Node> m_nodes;
  std::vector<Tri> m_triangles;  // in tree order
};

}  // namespace engine
