/*
 * Holds vertex channels and triangle lists and keeps them consistent: the setters check lengths
 * and indices before storing, so later loops can index the vertices directly. Positions must be
 * set first, since channels and triangles are checked against the current vertex count. Changes of
 * positions or triangles call Touch(), while a change of normals, another channel or the bounds
 * alone leaves the version as it is. Combine writes the members of a new mesh directly and
 * therefore updates bounds and version itself.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/Console.h"

namespace engine {

namespace {
// An empty list fits any vertex count and removes the channel; a list of the wrong length leaves
// the old values in place.
template <class T>
bool SetChannel(std::vector<T>& channel, std::vector<T> values, size_t vertexCount, const char* what) {
  if (!values.empty() && values.size() != vertexCount) {
    Console::Warning(std::string("Mesh: the number of ") + what + " does not match the vertex count");
    return false;
  }
  channel = std::move(values);
  return true;
}
// GetTriangles returns a reference, so a missing sub-mesh needs an empty list that outlives the
// call.
const std::vector<uint32_t> kNoTriangles;
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  m_vertices = std::move(vertices);
  const size_t n = m_vertices.size();
  // Channels of equal length stay as they are, so after vertices move the old normals remain until
  // they are set or recalculated.
  if (m_normals.size() != n) m_normals.clear();
  if (m_tangents.size() != n) m_tangents.clear();
  if (m_uv.size() != n) m_uv.clear();
  if (m_uv2.size() != n) m_uv2.clear();
  if (m_colors.size() != n) m_colors.clear();
  // One index out of range empties the whole sub-mesh, not just its triangle: going from 4 to 3
  // vertices, the list 0 1 2 0 2 3 is cleared because of the 3, while a list 0 1 2 stays. The
  // number of sub-meshes does not change.
  for (auto& sub : m_subMeshes)
    for (uint32_t i : sub)
      if (i >= n) {
        sub.clear();
        break;
      }
  RecalculateBounds();
  Touch();
}

bool Mesh::SetNormals(std::vector<Vector3> v) { return SetChannel(m_normals, std::move(v), m_vertices.size(), "normals"); }
bool Mesh::SetTangents(std::vector<Vector4> v) { return SetChannel(m_tangents, std::move(v), m_vertices.size(), "tangents"); }
bool Mesh::SetUV(std::vector<Vector2> v) { return SetChannel(m_uv, std::move(v), m_vertices.size(), "uv"); }
bool Mesh::SetUV2(std::vector<Vector2> v) { return SetChannel(m_uv2, std::move(v), m_vertices.size(), "uv2"); }
bool Mesh::SetColors(std::vector<Color> v) { return SetChannel(m_colors, std::move(v), m_vertices.size(), "colors"); }

void Mesh::SetSubMeshCount(int count) {
  // At least one sub-mesh remains; shrinking drops the last lists with their triangles, growing
  // appends empty ones.
  m_subMeshes.resize(static_cast<size_t>(count < 1 ? 1 : count));
  Touch();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
  return m_subMeshes[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= subMeshCount()) {
    Console::Warning("Mesh: sub-mesh " + std::to_string(subMesh) + " does not exist");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Console::Warning("Mesh: the number of triangle indices must be a multiple of 3");
    return false;
  }
  for (uint32_t i : triangles)
    if (i >= m_vertices.size()) {
      Console::Warning("Mesh: a triangle names vertex " + std::to_string(i) + ", beyond the vertex list");
      return false;
    }
  m_subMeshes[static_cast<size_t>(subMesh)] = std::move(triangles);
  Touch();
  return true;
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles) {
  std::vector<std::vector<uint32_t>> saved;
  // The old lists are set aside so that the call below finds exactly one sub-mesh, number 0. If it
  // refuses the triangles, they are swapped back and the mesh is as before.
  saved.swap(m_subMeshes);
  m_subMeshes.resize(1);
  if (SetTriangles(std::move(triangles), 0)) return true;
  m_subMeshes.swap(saved);
  return false;
}

std::vector<uint32_t> Mesh::triangles() const {
  std::vector<uint32_t> all;
  for (auto& sub : m_subMeshes) all.insert(all.end(), sub.begin(), sub.end());
  return all;
}

IndexFormat Mesh::indexFormat() const {
  // With 65536 vertices the highest index is 65535, which still fits 16 bits; one vertex more
  // needs 32.
  return m_wideIndices || m_vertices.size() > 65536 ? IndexFormat::UInt32 : IndexFormat::UInt16;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(m_vertices.size(), Vector3::zero());
  for (auto& sub : m_subMeshes)
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      const Vector3 &a = m_vertices[sub[i]], &b = m_vertices[sub[i + 1]], &c = m_vertices[sub[i + 2]];
      Vector3 face = Vector3::Cross(b - a, c - a);  // length = twice the area: area weighting
      n[sub[i]] += face;
      n[sub[i + 1]] += face;
      n[sub[i + 2]] += face;
    }
  for (auto& v : n) v = v.normalized();
  m_normals = std::move(n);
}

void Mesh::RecalculateBounds() {
  if (m_vertices.empty()) {
    m_bounds = Bounds{};
    return;
  }
  Vector3 lo = m_vertices[0], hi = m_vertices[0];
  for (const auto& v : m_vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  m_bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
  m_vertices.clear();
  m_normals.clear();
  m_tangents.clear();
  m_uv.clear();
  m_uv2.clear();
  m_colors.clear();
  m_subMeshes.assign(1, {});
  m_bounds = Bounds{};
  Touch();
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& pieces, bool generateTriangleStrips) {
  auto out = std::make_shared<Mesh>();
  out->name = "Combined Mesh";
  out->triangleStrips = generateTriangleStrips;
  // A channel is filled for all merged pieces or for none, because it must end as long as the
  // vertex list. This first pass finds the channels needed, skipping the same pieces as the
  // second.
  bool anyNormals = false, anyTangents = false, anyUv = false, anyUv2 = false, anyColors = false;
  for (const auto& p : pieces) {
    if (!p.mesh || p.subMeshIndex < 0 || p.subMeshIndex >= p.mesh->subMeshCount()) continue;
    anyNormals |= !p.mesh->m_normals.empty();
    anyTangents |= !p.mesh->m_tangents.empty();
    anyUv |= !p.mesh->m_uv.empty();
    anyUv2 |= !p.mesh->m_uv2.empty();
    anyColors |= !p.mesh->m_colors.empty();
  }
  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents;
  std::vector<Vector2> uv, uv2;
  std::vector<Color> colors;
  std::vector<uint32_t> tris;
  for (const auto& p : pieces) {
    if (!p.mesh || p.subMeshIndex < 0 || p.subMeshIndex >= p.mesh->subMeshCount()) continue;
    const Mesh& m = *p.mesh;
    // The number of vertices merged so far: after a piece of 4 vertices, index 2 of the next
    // becomes 6. A piece brings all vertices of its mesh, even those its sub-mesh does not use.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const size_t n = m.m_vertices.size();
    // Normals turn with the inverse transpose, so that scaled pieces keep them
    // at right angles to their faces.
    const Matrix4x4 inv = p.transform.inverse();
    // With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, still
    // at right angles to the edge (1, -1, 0), which becomes (2, -1, 0).
    Matrix4x4 normalMatrix;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) normalMatrix(r, c) = inv(c, r);
    for (size_t i = 0; i < n; ++i) {
      vertices.push_back(p.transform.MultiplyPoint3x4(m.m_vertices[i]));
      if (anyNormals)
        normals.push_back(m.m_normals.empty() ? Vector3::zero() : normalMatrix.MultiplyVector(m.m_normals[i]).normalized());
      if (anyTangents) {
        if (m.m_tangents.empty()) {
          tangents.push_back({0, 0, 0, 0});
        } else {
          const Vector4& t = m.m_tangents[i];
          // Tangents lie along the surface, so they turn with the matrix itself; w is carried over
          // unchanged.
          Vector3 d = p.transform.MultiplyVector({t.x, t.y, t.z}).normalized();
          tangents.push_back({d.x, d.y, d.z, t.w});
        }
      }
      if (anyUv) uv.push_back(m.m_uv.empty() ? Vector2::zero() : m.m_uv[i]);
      if (anyUv2) uv2.push_back(m.m_uv2.empty() ? Vector2::zero() : m.m_uv2[i]);
      if (anyColors) colors.push_back(m.m_colors.empty() ? Color::white() : m.m_colors[i]);
    }
    for (uint32_t i : m.m_subMeshes[static_cast<size_t>(p.subMeshIndex)]) tris.push_back(base + i);
  }
  out->m_vertices = std::move(vertices);
  out->m_normals = std::move(normals);
  out->m_tangents = std::move(tangents);
  out->m_uv = std::move(uv);
  out->m_uv2 = std::move(uv2);
  out->m_colors = std::move(colors);
  out->m_subMeshes.assign(1, std::move(tris));
  out->m_wideIndices = true;
  out->RecalculateBounds();
  out->Touch();
  return out;
}

}  // namespace engine
