#pragma once
// A navigation mesh restored from stored data, and queries over it through the
// navigation library (Detour).
//
// `NavMesh::Load` builds the library's tiled mesh from checked data
// (NavMeshData::Parse). A `NavMeshQuery` searches one mesh with its own node
// pool (the pool bounds how far a path search can reach); it keeps its mesh
// alive. Queries run on the main thread.
//
// Points are world positions (x, y up, z). A search box is given by its
// half-extents around the point. Polygons are named by references (0: none).
// Queries answer false when the library fails or an input is not finite; they
// never throw, and they end on any mesh that loads: a ray's walk is bounded by
// the mesh's polygons, a nearest-polygon search by the tile cells its box
// covers (a wider box is refused with a warning). Paths and positions are the library's, to float precision; the
// mesh surface lies within one cell height (NavMeshSettings::cellHeight) and
// the detail error of the triangles it was built from, and its walkable edges
// keep the agent's radius (to a cell size) from walls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/NavMeshData.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using NavPolyRef = uint64_t;

// Which polygons a query may use: those whose flags share a bit with
// `includeFlags` and none with `excludeFlags`; `areaCost` scales travel per area.
struct NavQueryFilter {
  uint16_t includeFlags = 0xffff;
  uint16_t excludeFlags = 0;
  std::vector<float> areaCost;  // empty: 1 for every area
};

// Flags of straight-path vertices.
struct NavStraightPathFlags {
  static constexpr uint8_t Start = 1;
  static constexpr uint8_t End = 2;
  static constexpr uint8_t OffMeshConnection = 4;  // an off-mesh link starts here
};

struct NavStraightPathPoint {
  Vector3 position;
  uint8_t flags = 0;
  NavPolyRef poly = 0;
};

// Where a ray along the mesh surface stopped.
struct NavRaycastHit {
  // Fraction of the way to the end at which the ray met a wall; a large number
  // (over 1) when it reached the end.
  float t = 0;
  bool hitWall() const { return t <= 1.0f; }
  Vector3 normal;  // of the wall hit
  std::vector<NavPolyRef> visited;
};

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Null with the reason when the data cannot be restored.
  static std::shared_ptr<NavMesh> Load(std::shared_ptr<const NavMeshData> data, std::string* error);
  // Parses stored bytes and restores them.
  static std::shared_ptr<NavMesh> Load(std::string_view bytes, std::string* error);

  const NavMeshData& data() const { return *m_data; }
  int tileCount() const;
  int polygonCount() const { return m_polygonCount; }
  dtNavMesh* native() const { return m_mesh; }

 private:
  NavMesh() = default;
  std::shared_ptr<const NavMeshData> m_data;
  dtNavMesh* m_mesh = nullptr;
  int m_polygonCount = 0;
};

class NavMeshQuery {
 public:
  ~NavMeshQuery();
  NavMeshQuery(const NavMeshQuery&) = delete;
  NavMeshQuery& operator=(const NavMeshQuery&) = delete;

  static std::shared_ptr<NavMeshQuery> Create(std::shared_ptr<NavMesh> mesh, int maxNodes = 2048);
  const std::shared_ptr<NavMesh>& mesh() const { return m_mesh; }

  // The polygon nearest to `center` within the box, and the nearest point on it.
  bool FindNearestPoly(const Vector3& center, const Vector3& halfExtents, NavPolyRef& poly, Vector3& nearest,
                       const NavQueryFilter& filter = {}) const;
  // The corridor of polygons from start to end. A search that cannot reach the
  // end polygon gives the corridor to the polygon nearest to it (`partial`).
  bool FindPath(NavPolyRef startPoly, NavPolyRef endPoly, const Vector3& start, const Vector3& end,
                std::vector<NavPolyRef>& corridor, bool* partial = nullptr, const NavQueryFilter& filter = {}) const;
  // The corners of the corridor from start to end (`options`: the library's
  // straight-path options, 0 for none).
  bool FindStraightPath(const Vector3& start, const Vector3& end, const std::vector<NavPolyRef>& corridor,
                        std::vector<NavStraightPathPoint>& path, int options = 0) const;
  // A ray along the mesh surface from start (on startPoly) toward end.
  bool Raycast(NavPolyRef startPoly, const Vector3& start, const Vector3& end, NavRaycastHit& hit,
               const NavQueryFilter& filter = {}) const;
  // A random point on the mesh within `radius` of center on the ground plane
  // (x, z), reachable from startPoly, drawn from the engine's random source;
  // false when no part of the mesh there lies within the circle.
  bool FindRandomPointAroundCircle(NavPolyRef startPoly, const Vector3& center, float radius, NavPolyRef& poly,
                                   Vector3& point, const NavQueryFilter& filter = {}) const;
  // The height of the mesh surface of a polygon at a point's x and z.
  bool GetPolyHeight(NavPolyRef poly, const Vector3& point, float& height) const;
  // The point of a polygon nearest to a point.
  bool ClosestPointOnPoly(NavPolyRef poly, const Vector3& point, Vector3& closest) const;
  bool IsValidPoly(NavPolyRef poly) const;

  int maxNodes() const { return m_maxNodes; }

 private:
  NavMeshQuery() = default;
  std::shared_ptr<NavMesh> m_mesh;
  dtNavMeshQuery* m_query = nullptr;
  int m_maxNodes = 0;
};

}  // namespace engine
