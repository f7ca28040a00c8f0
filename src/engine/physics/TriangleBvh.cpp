/*
 * Builds a bounding-volume tree over a copy of a mesh's triangles and finds the nearest one a ray
 * hits. Build reorders the triangles in place, so that each leaf is a contiguous run of them, and
 * stores the nodes in one array with the parent first. Raycast walks that array with a fixed
 * stack, nearer child first, and relies on the layout BuildNode produces. Later changes to the
 * vertices have no effect until Build runs again.
 */
#include "engine/physics/TriangleBvh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr uint32_t kLeafSize = 4;
// Each inner node popped pushes at most two children, so the stack grows by at most one entry per
// level: 61 entries at depth 60.
constexpr int kMaxDepth = 60;  // the traversal stack holds 64 entries

// Twice the centre of the triangle's box. The halving is left out because the values are only
// compared with each other: x from 1 to 5 gives 6.
Vector3 Centroid2(const Vector3& a, const Vector3& b, const Vector3& c) {
  return Vector3::Min(a, Vector3::Min(b, c)) + Vector3::Max(a, Vector3::Max(b, c));
}

// Entry distance of the ray into the box, or a negative number on a miss.
inline float SlabEnter(const Vector3& lo, const Vector3& hi, const Vector3& o, const Vector3& inv, float maxT) {
  // A negative direction swaps the two crossings, so min and max put them in order: from 0 along
  // -1, the slab -4 to -2 gives 4 and 2, entered at 2.
  float t1 = (lo.x - o.x) * inv.x, t2 = (hi.x - o.x) * inv.x;
  float tmin = std::min(t1, t2), tmax = std::max(t1, t2);
  t1 = (lo.y - o.y) * inv.y;
  t2 = (hi.y - o.y) * inv.y;
  tmin = std::max(tmin, std::min(t1, t2));
  tmax = std::min(tmax, std::max(t1, t2));
  t1 = (lo.z - o.z) * inv.z;
  t2 = (hi.z - o.z) * inv.z;
  tmin = std::max(tmin, std::min(t1, t2));
  tmax = std::min(tmax, std::max(t1, t2));
  // A little slack so that rays grazing a box edge reach the exact triangle test.
  const float slack = 1e-5f * (1.0f + std::fabs(tmax));
  // Clamping to 0 rejects boxes behind the origin and makes a ray that starts inside enter at 0.
  if (tmax + slack < std::max(tmin, 0.0f) || tmin > maxT + slack) return -1.0f;
  return std::max(tmin, 0.0f);
}
}  // namespace

void TriangleBvh::Clear() {
  m_nodes.clear();
  m_triangles.clear();
}

void TriangleBvh::Build(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices) {
  Clear();
  const size_t n = indices.size() / 3;
  m_triangles.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    uint32_t ia = indices[i * 3], ib = indices[i * 3 + 1], ic = indices[i * 3 + 2];
    // Triangles with an index out of range are left out, but the others keep their original number
    // i as source, so reported hits still match the mesh's index list.
    if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
    m_triangles.push_back({vertices[ia], vertices[ib], vertices[ic], static_cast<uint32_t>(i)});
  }
  if (m_triangles.empty()) return;
  m_nodes.reserve(2 * m_triangles.size() / kLeafSize + 2);
  BuildNode(0, static_cast<uint32_t>(m_triangles.size()), 0);
}

// Writes the node for triangles [start, start + count) and, recursively, its subtree. Nodes are
// addressed by index throughout, because the recursion may reallocate m_nodes and leave a
// reference dangling.
uint32_t TriangleBvh::BuildNode(uint32_t start, uint32_t count, int depth) {
  const uint32_t index = static_cast<uint32_t>(m_nodes.size());
  m_nodes.emplace_back();
  Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
  Vector3 clo = lo, chi = hi;
  for (uint32_t i = start; i < start + count; ++i) {
    const Tri& t = m_triangles[i];
    lo = Vector3::Min(lo, Vector3::Min(t.a, Vector3::Min(t.b, t.c)));
    hi = Vector3::Max(hi, Vector3::Max(t.a, Vector3::Max(t.b, t.c)));
    Vector3 c = Centroid2(t.a, t.b, t.c);
    clo = Vector3::Min(clo, c);
    chi = Vector3::Max(chi, c);
  }
  m_nodes[index].lo = lo;
  m_nodes[index].hi = hi;
  Vector3 extent = chi - clo;
  int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  // When all centres coincide no split can separate them, so the leaf may hold more than kLeafSize
  // triangles.
  if (count <= kLeafSize || depth >= kMaxDepth || extent[axis] <= 0.0f) {
    m_nodes[index].start = start;
    m_nodes[index].count = count;
    return index;
  }
  const uint32_t half = count / 2;
  auto first = m_triangles.begin() + start;
  // Splits at the median by count, without a full sort, so neither half is ever empty: 9 triangles
  // become 4 and 5.
  std::nth_element(first, first + half, first + count, [axis](const Tri& x, const Tri& y) {
    return Centroid2(x.a, x.b, x.c)[axis] < Centroid2(y.a, y.b, y.c)[axis];
  });
  // The left subtree must be built first: its root then lands at index + 1, where Raycast looks
  // for it, and only the right child's index needs storing.
  BuildNode(start, half, depth + 1);
  const uint32_t right = BuildNode(start + half, count - half, depth + 1);
  m_nodes[index].right = right;
  return index;
}

Bounds TriangleBvh::bounds() const {
  Bounds b;
  if (!m_nodes.empty()) b.SetMinMax(m_nodes[0].lo, m_nodes[0].hi);
  return b;
}

bool TriangleBvh::Raycast(const Vector3& o, const Vector3& d, double maxT, geometry::FaceCull cull, geometry::RayHit& hit,
                          int& triangle) const {
  if (m_nodes.empty()) return false;
  // Keeps the inverse finite for a zero component. An infinite one times a zero offset, with the
  // origin on a slab plane, would give NaN and upset the min and max.
  auto inverse = [](float v) { return 1.0f / (std::fabs(v) < 1e-20f ? std::copysign(1e-20f, v) : v); };
  const Vector3 inv(inverse(d.x), inverse(d.y), inverse(d.z));
  double best = maxT;
  bool found = false;
  uint32_t stack[64];
  int top = 0;
  if (SlabEnter(m_nodes[0].lo, m_nodes[0].hi, o, inv, static_cast<float>(best)) < 0) return false;
  stack[top++] = 0;
  while (top > 0) {
    // A box is not tested again when popped, though best may have shrunk since it was pushed. That
    // costs only time, as its triangles are still tested against the current best.
    const uint32_t ni = stack[--top];
    const Node& n = m_nodes[ni];
    if (n.count > 0) {
      for (uint32_t i = n.start; i < n.start + n.count; ++i) {
        const Tri& t = m_triangles[i];
        geometry::RayHit h;
        if (geometry::RayTriangle(o, d, t.a, t.b, t.c, best, cull, h) && (!found || h.t < best)) {
          best = h.t;
          hit = h;
          triangle = static_cast<int>(t.source);
          found = true;
        }
      }
      continue;
    }
    const uint32_t left = ni + 1, right = n.right;
    const float fb = static_cast<float>(best);
    const float tl = SlabEnter(m_nodes[left].lo, m_nodes[left].hi, o, inv, fb);
    const float tr = SlabEnter(m_nodes[right].lo, m_nodes[right].hi, o, inv, fb);
    // Push the far child first so that the near one is searched first.
    if (tl >= 0 && tr >= 0) {
      if (tl <= tr) {
        stack[top++] = right;
        stack[top++] = left;
      } else {
        stack[top++] = left;
        stack[top++] = right;
      }
    } else if (tl >= 0) {
      stack[top++] = left;
    } else if (tr >= 0) {
      stack[top++] = right;
    }
  }
  return found;
}

}  // namespace engine
