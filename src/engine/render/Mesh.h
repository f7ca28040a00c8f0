#pragma once
// Meshes: vertex channels and per-sub-mesh triangle lists, shared between the
// mesh filters, renderers and colliders that use them (`std::shared_ptr`).
//
// Triangles hold 32-bit indices; `indexFormat` says what a device would be
// given (16-bit while every index fits, 32-bit for merged meshes). Front faces wind clockwise seen from
// the front: the face normal is (b − a) × (c − a). A vertex channel is either
// empty or as long as the vertex list.
//
// `version()` grows with every change of positions or triangles, so that users
// (a mesh collider's tree) know when to rebuild.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/HideFlags.h"
#include "engine/Math.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh;

// One piece of a merge: a sub-mesh of a mesh and the matrix into the merged space.
struct CombineInstance {
  std::shared_ptr<Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform;
};

class Mesh {
 public:
  Mesh() = default;
  Mesh(const Mesh&) = default;
  Mesh& operator=(const Mesh&) = default;

  std::string name;
  int hideFlags = HideFlags::None;

  int vertexCount() const { return static_cast<int>(m_vertices.size()); }
  const std::vector<Vector3>& vertices() const { return m_vertices; }
  // Replaces the positions; channels of another length and triangles naming
  // vertices that no longer exist are dropped.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return m_normals; }
  bool SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector4>& tangents() const { return m_tangents; }
  bool SetTangents(std::vector<Vector4> tangents);
  const std::vector<Vector2>& uv() const { return m_uv; }
  bool SetUV(std::vector<Vector2> uv);
  const std::vector<Vector2>& uv2() const { return m_uv2; }
  bool SetUV2(std::vector<Vector2> uv2);
  const std::vector<Color>& colors() const { return m_colors; }
  bool SetColors(std::vector<Color> colors);

  int subMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
  void SetSubMeshCount(int count);
  // The triangles of a sub-mesh (empty for a sub-mesh that does not exist).
  const std::vector<uint32_t>& GetTriangles(int subMesh) const;
  // Replaces a sub-mesh's triangles; refused (warning, false) when the count is
  // not a multiple of 3, an index names no vertex or the sub-mesh does not exist.
  bool SetTriangles(std::vector<uint32_t> triangles, int subMesh);
  // Every sub-mesh's triangles, in sub-mesh order.
  std::vector<uint32_t> triangles() const;
  // Makes one sub-mesh of these triangles.
  bool SetTriangles(std::vector<uint32_t> triangles);
  IndexFormat indexFormat() const;

  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  void RecalculateBounds();
  // Box around the vertices, in the mesh's space (kept up to date by the setters).
  const Bounds& bounds() const { return m_bounds; }
  void Clear();
  uint64_t version() const { return m_version; }

  // Merges the pieces into one new mesh named "Combined Mesh": every piece's
  // vertices moved by its matrix (normals and tangents turned with it and made
  // unit length), its texture coordinates and colours, and its sub-mesh's
  // triangles renumbered, in one sub-mesh with 32-bit indices and no limit on
  // the vertex count. Windings stay as they are: a mirroring matrix turns a
  // piece inside out unless the caller reverses its triangles first. A channel that some pieces lack is filled with
  // zeros (white for colours). Pieces without a mesh or with a sub-mesh it does
  // not have are left out. `generateTriangleStrips` is kept for the record.
  static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& pieces, bool generateTriangleStrips = false);
  bool triangleStrips = false;

 private:
  void Touch() { ++m_version; }

  std::vector<Vector3> m_vertices, m_normals;
  std::vector<Vector4> m_tangents;
  std::vector<Vector2> m_uv, m_uv2;
  std::vector<Color> m_colors;
  std::vector<std::vector<uint32_t>> m_subMeshes{1};
  Bounds m_bounds;
  uint64_t m_version = 0;
  bool m_wideIndices = false;
};

}  // namespace engine
