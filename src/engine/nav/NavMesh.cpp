/*
 * Wraps the Detour library: Load validates stored tiles and builds a dtNavMesh from them, and
 * NavMeshQuery runs searches on that mesh. Typically FindNearestPoly turns positions into polygon
 * references, FindPath joins two of them by a corridor of polygons, and FindStraightPath turns the
 * corridor into corner points. The query methods check references and coordinates before they
 * reach the library, and report failure by returning false.
 */
#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/Console.h"
#include "engine/Random.h"

namespace engine {

namespace {
// Limits the corridor FindPath returns, the corridor FindStraightPath accepts and the visited list
// Raycast records.
constexpr int kMaxPathPolys = 2048;
constexpr int kRandomPointAttempts = 32;

// Finite and within the stored meshes' coordinate bound (beyond it the
// library's squared distances overflow).
bool InRange(float f) { return std::isfinite(f) && std::fabs(f) <= NavMeshData::kMaxCoordinate; }
bool Finite(const Vector3& v) { return InRange(v.x) && InRange(v.y) && InRange(v.z); }

// Carries the caller's flags and area costs into the library's filter. Costs past DT_MAX_AREAS are
// ignored, and areas without a given cost keep the library's default. Passes is the flag test for
// Raycast's own walk: a polygon needs at least one included flag and no excluded one.
struct Filter {
  dtQueryFilter native;
  explicit Filter(const NavQueryFilter& f) {
    native.setIncludeFlags(f.includeFlags);
    native.setExcludeFlags(f.excludeFlags);
    for (size_t i = 0; i < f.areaCost.size() && i < DT_MAX_AREAS; ++i) native.setAreaCost(static_cast<int>(i), f.areaCost[i]);
  }
  // A path search with a negative or non-finite cost never settles.
  static bool Usable(const NavQueryFilter& f) {
    for (float c : f.areaCost)
      if (!std::isfinite(c) || c < 0) return false;
    return true;
  }
  bool Passes(const dtPoly& poly) const {
    return (poly.flags & native.getIncludeFlags()) != 0 && (poly.flags & native.getExcludeFlags()) == 0;
  }
};

// Bound of the tile-grid cells one search box may cover: the library visits
// each of them, empty or not (a few milliseconds at the bound).
constexpr double kMaxSearchCells = 1 << 16;

// The cells of the tile grid that the box center ± extents covers, as the
// library walks them; infinity when a corner lies outside the grid's integer range.
double SearchCells(const dtNavMesh& mesh, const float* center, const float* extents) {
  const dtNavMeshParams& p = *mesh.getParams();
  auto cell = [](double at, double origin, double size) { return std::floor((at - origin) / size); };
  // With tiles 10 wide, origin 0, center 12 and extent 5, x runs from cell 0 (7 / 10) to cell 1
  // (17 / 10), two cells; the same in z makes four.
  const double x0 = cell(double(center[0]) - extents[0], p.orig[0], p.tileWidth);
  const double x1 = cell(double(center[0]) + extents[0], p.orig[0], p.tileWidth);
  const double z0 = cell(double(center[2]) - extents[2], p.orig[2], p.tileHeight);
  const double z1 = cell(double(center[2]) + extents[2], p.orig[2], p.tileHeight);
  constexpr double kIntRange = 1 << 30;
  for (double c : {x0, x1, z0, z1})
    if (!(std::fabs(c) < kIntRange)) return INFINITY;
  return (x1 - x0 + 1) * (z1 - z0 + 1);
}

// The library wants a random number in [0, 1).
float Random01() { return std::min(Random::value(), 0.99999994f); }

// The smallest number of bits whose power of two reaches v: 1 gives 0, 5 gives 3, 8 gives 3. Load
// allows tiles and polygons 22 bits together, for example 1024 tiles (10) and 4096 polygons (12),
// which leaves 10 of the 32 for the salt.
int Ilog2Ceil(unsigned v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}
}  // namespace

// ---------------------------------------------------------------- NavMesh

NavMesh::~NavMesh() { dtFreeNavMesh(m_mesh); }

std::shared_ptr<NavMesh> NavMesh::Load(std::string_view bytes, std::string* error) {
  auto data = NavMeshData::Parse(bytes, error);
  if (!data) return nullptr;
  return Load(std::move(data), error);
}

std::shared_ptr<NavMesh> NavMesh::Load(std::shared_ptr<const NavMeshData> data, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "navigation mesh: " + why;
    return nullptr;
  };
  if (!data) return fail("no data");
  if (std::string why; !data->ValidateTileGrid(&why)) return fail(why);
  // References are 32 bits: tile, polygon and salt bits must share them.
  if (Ilog2Ceil(static_cast<unsigned>(data->maxTiles)) + Ilog2Ceil(static_cast<unsigned>(data->maxPolysPerTile)) > 22)
    return fail("too many tiles or polygons per tile");
  // All tiles are checked before the first is handed over, because addTile relies on the counts in
  // a tile's header to lay its pointers into the block.
  for (const auto& t : data->tiles) {
    std::string why;
    if (!NavMeshData::ValidateTile(t, data->maxPolysPerTile, &why)) return fail(why);
  }
  // From here on a failure needs no cleanup of the mesh: returning null drops the last owner, and
  // the destructor frees the library's mesh with the tiles added so far.
  std::shared_ptr<NavMesh> mesh(new NavMesh());
  mesh->m_data = data;
  mesh->m_mesh = dtAllocNavMesh();
  if (!mesh->m_mesh) return fail("out of memory");
  dtNavMeshParams params{};
  params.orig[0] = data->origin.x;
  params.orig[1] = data->origin.y;
  params.orig[2] = data->origin.z;
  params.tileWidth = data->tileWidth;
  params.tileHeight = data->tileHeight;
  params.maxTiles = data->maxTiles;
  params.maxPolys = data->maxPolysPerTile;
  if (dtStatusFailed(mesh->m_mesh->init(&params))) return fail("the library refused the mesh parameters");
  for (const auto& t : data->tiles) {
    // The library keeps (and frees) its own aligned copy of each tile.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(t.size()), DT_ALLOC_PERM));
    if (!copy) return fail("out of memory");
    std::memcpy(copy, t.data(), t.size());
    if (dtStatusFailed(mesh->m_mesh->addTile(copy, static_cast<int>(t.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      // DT_TILE_FREE_DATA passes ownership only when the tile is accepted, so a refused copy must
      // be freed here.
      dtFree(copy);
      return fail("a tile could not be added (two tiles at one place?)");
    }
  }
  // The const pointer picks the library's public getTile; the other overload is private.
  // getMaxTiles counts slots, and a slot without a header holds no tile. The polygon total also
  // bounds Raycast's walk.
  const dtNavMesh* m = mesh->m_mesh;
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (const dtMeshTile* t = m->getTile(i); t && t->header) mesh->m_polygonCount += t->header->polyCount;
  return mesh;
}

int NavMesh::tileCount() const {
  int n = 0;
  const dtNavMesh* m = m_mesh;
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (const dtMeshTile* t = m->getTile(i); t && t->header) ++n;
  return n;
}

// ---------------------------------------------------------------- NavMeshQuery

NavMeshQuery::~NavMeshQuery() { dtFreeNavMeshQuery(m_query); }

std::shared_ptr<NavMeshQuery> NavMeshQuery::Create(std::shared_ptr<NavMesh> mesh, int maxNodes) {
  // The library indexes its search nodes with 16 bits, which sets the upper limit.
  if (!mesh || maxNodes < 1 || maxNodes > 65535) return nullptr;
  std::shared_ptr<NavMeshQuery> q(new NavMeshQuery());
  // The library's query holds a plain pointer to the mesh, so this shared one must keep the mesh
  // alive as long as the query.
  q->m_mesh = std::move(mesh);
  q->m_maxNodes = maxNodes;
  q->m_query = dtAllocNavMeshQuery();
  if (!q->m_query || dtStatusFailed(q->m_query->init(q->m_mesh->native(), maxNodes))) return nullptr;
  return q;
}

bool NavMeshQuery::IsValidPoly(NavPolyRef poly) const {
  // The range test comes before the cast, which would cut a wider value down to another reference:
  // 0x100000005 would turn into 5.
  return poly != 0 && poly <= 0xffffffffu && m_mesh->native()->isValidPolyRef(static_cast<dtPolyRef>(poly));
}

bool NavMeshQuery::FindNearestPoly(const Vector3& center, const Vector3& halfExtents, NavPolyRef& poly,
                                   Vector3& nearest, const NavQueryFilter& filter) const {
  // Cleared first, so a failed search leaves no old reference behind; nearest is left untouched in
  // that case.
  poly = 0;
  if (!Finite(center) || !Finite(halfExtents)) return false;
  Filter f(filter);
  dtPolyRef ref = 0;
  float out[3] = {center.x, center.y, center.z};
  const float c[3] = {center.x, center.y, center.z};
  // Negative half extents count by their size, so the box is never inverted.
  const float e[3] = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  if (const double cells = SearchCells(*m_mesh->native(), c, e); cells > kMaxSearchCells) {
    Console::Warning("navigation mesh: a nearest-polygon search over " +
                     (std::isfinite(cells) ? std::to_string(static_cast<long long>(cells)) : std::string("too many")) +
                     " tile cells is refused (at most " + std::to_string(static_cast<long long>(kMaxSearchCells)) +
                     "); search a smaller box");
    return false;
  }
  // The library also reports success when the box holds no matching polygon, so the zero reference
  // has to be tested as well.
  if (dtStatusFailed(m_query->findNearestPoly(c, e, &f.native, &ref, out)) || ref == 0) return false;
  poly = ref;
  nearest = {out[0], out[1], out[2]};
  return true;
}

bool NavMeshQuery::FindPath(NavPolyRef startPoly, NavPolyRef endPoly, const Vector3& start, const Vector3& end,
                            std::vector<NavPolyRef>& corridor, bool* partial, const NavQueryFilter& filter) const {
  corridor.clear();
  if (partial) *partial = false;
  if (!IsValidPoly(startPoly) || !IsValidPoly(endPoly) || !Finite(start) || !Finite(end) || !Filter::Usable(filter))
    return false;
  Filter f(filter);
  std::vector<dtPolyRef> path(kMaxPathPolys);
  int count = 0;
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  const dtStatus st = m_query->findPath(static_cast<dtPolyRef>(startPoly), static_cast<dtPolyRef>(endPoly), s, e,
                                        &f.native, path.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(st) || count <= 0) return false;
  // An unreachable goal still returns true, with a corridor toward the closest polygon found.
  // Callers that need to arrive must look at partial.
  if (partial) *partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || path[static_cast<size_t>(count - 1)] != endPoly;
  corridor.assign(path.begin(), path.begin() + count);
  return true;
}

bool NavMeshQuery::FindStraightPath(const Vector3& start, const Vector3& end, const std::vector<NavPolyRef>& corridor,
                                    std::vector<NavStraightPathPoint>& out, int options) const {
  out.clear();
  if (corridor.empty() || corridor.size() > kMaxPathPolys || !Finite(start) || !Finite(end)) return false;
  std::vector<dtPolyRef> path;
  path.reserve(corridor.size());
  for (NavPolyRef r : corridor) {
    // One stale reference fails the whole call, with out still empty, instead of giving a path
    // through part of the corridor.
    if (!IsValidPoly(r)) return false;
    path.push_back(static_cast<dtPolyRef>(r));
  }
  // A corridor of 3 polygons gets room for 8 points, which is 24 floats; count then tells how many
  // were written.
  const int maxPoints = static_cast<int>(corridor.size()) * 2 + 2;
  std::vector<float> pts(static_cast<size_t>(maxPoints) * 3);
  std::vector<unsigned char> flags(static_cast<size_t>(maxPoints));
  std::vector<dtPolyRef> refs(static_cast<size_t>(maxPoints));
  int count = 0;
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  if (dtStatusFailed(m_query->findStraightPath(s, e, path.data(), static_cast<int>(path.size()), pts.data(), flags.data(),
                                               refs.data(), &count, maxPoints, options)))
    return false;
  for (int i = 0; i < count; ++i) {
    const size_t k = static_cast<size_t>(i);
    out.push_back({{pts[k * 3], pts[k * 3 + 1], pts[k * 3 + 2]}, flags[k], refs[k]});
  }
  return true;
}

bool NavMeshQuery::Raycast(NavPolyRef startPoly, const Vector3& start, const Vector3& end, NavRaycastHit& hit,
                           const NavQueryFilter& filter) const {
  // True means the walk came to an end, not that a wall was hit. hit.t is the fraction of the way
  // from start to end: a ray of length 10 stopped after 4 has t = 0.4, and one that reaches its
  // end has FLT_MAX.
  hit = NavRaycastHit{};
  if (!IsValidPoly(startPoly) || !Finite(start) || !Finite(end)) return false;
  const Filter f(filter);
  const dtNavMesh& nav = *m_mesh->native();
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  // The library's walk from polygon to polygon along the ray, bounded: on a
  // sound mesh the ray enters each polygon once, so a polygon met again (links
  // that lead in a circle) or more steps than the mesh has polygons end the
  // walk as a failure instead of walking for good. (The library's own walk
  // has no such bound.)
  const int maxSteps = m_mesh->polygonCount();
  dtPolyRef cur = static_cast<dtPolyRef>(startPoly);
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // The unchecked lookup is allowed because IsValidPoly has just accepted the reference; later
  // ones come from the mesh's own links.
  nav.getTileAndPolyByRefUnsafe(cur, &tile, &poly);
  for (int step = 0;; ++step) {
    if (step >= maxSteps || std::find(hit.visited.begin(), hit.visited.end(), cur) != hit.visited.end()) {
      Console::Warning("navigation mesh: a ray met a polygon twice; the mesh's links are damaged");
      hit = NavRaycastHit{};
      return false;
    }
    float verts[DT_VERTS_PER_POLYGON * 3];
    const int nv = poly->vertCount;
    for (int i = 0; i < nv; ++i) dtVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    float tmin = 0, tmax = 0;
    int segMin = -1, segMax = -1;
    // The ray misses the polygon (it starts outside it): it stops where it is.
    if (!dtIntersectSegmentPoly2D(s, e, verts, nv, tmin, tmax, segMin, segMax)) return true;
    // Raised only, so rounding at a shared edge cannot move the hit back toward the start.
    if (tmax > hit.t) hit.t = tmax;
    // Past the limit the walk goes on but polygons are no longer recorded, so the step bound is
    // what ends a circle among those.
    if (hit.visited.size() < kMaxPathPolys) hit.visited.push_back(cur);
    if (segMax == -1) {  // the end lies inside the polygon
      hit.t = FLT_MAX;
      return true;
    }
    // Through the link over the edge the ray leaves by; on a tile's border
    // only where the link's part of the edge holds the crossing.
    dtPolyRef next = 0;
    const dtMeshTile* nextTile = nullptr;
    const dtPoly* nextPoly = nullptr;
    // An edge on a tile border can have several links, one for each neighbour along it; the search
    // ends at the first that takes the crossing.
    for (unsigned int i = poly->firstLink; i != DT_NULL_LINK && !next; i = tile->links[i].next) {
      const dtLink& link = tile->links[i];
      if (static_cast<int>(link.edge) != segMax) continue;
      nav.getTileAndPolyByRefUnsafe(link.ref, &nextTile, &nextPoly);
      if (nextPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION || !f.Passes(*nextPoly)) continue;
      // Side 0xff marks a link within the tile. Such a link, or one that spans the whole edge,
      // needs no position test.
      if (link.side == 0xff || (link.bmin == 0 && link.bmax == 255)) {
        next = link.ref;
        continue;
      }
      const float* left = &tile->verts[poly->verts[link.edge] * 3];
      const float* right = &tile->verts[poly->verts[(link.edge + 1) % nv] * 3];
      // Sides 0 and 4 face along x, so their edges run along z; sides 2 and 6 are the reverse.
      // Links over other sides are passed over.
      const int axis = (link.side == 0 || link.side == 4) ? 2 : (link.side == 2 || link.side == 6) ? 0 : -1;
      if (axis < 0) continue;
      // bmin and bmax give the open part of the edge in steps of 1/255: on an edge from 0 to 10,
      // 51 and 102 open it from 2 to 4. The swap below is for edges that run toward smaller
      // coordinates.
      float lmin = left[axis] + (right[axis] - left[axis]) * (link.bmin / 255.0f);
      float lmax = left[axis] + (right[axis] - left[axis]) * (link.bmax / 255.0f);
      if (lmin > lmax) std::swap(lmin, lmax);
      const float at = s[axis] + (e[axis] - s[axis]) * tmax;
      if (at >= lmin && at <= lmax) next = link.ref;
    }
    if (!next) {  // a wall: its normal on the ground plane
      const float* va = &verts[segMax * 3];
      const float* vb = &verts[(segMax + 1 < nv ? segMax + 1 : 0) * 3];
      // The edge turned by a quarter on the ground plane: from (0, 0) to (2, 0) in x and z it
      // gives (0, 0, -1) once normalized.
      float n[3] = {vb[2] - va[2], 0, -(vb[0] - va[0])};
      dtVnormalize(n);
      hit.normal = {n[0], n[1], n[2]};
      return true;
    }
    cur = next;
    tile = nextTile;
    poly = nextPoly;
  }
}

bool NavMeshQuery::FindRandomPointAroundCircle(NavPolyRef startPoly, const Vector3& center, float radius,
                                               NavPolyRef& poly, Vector3& point, const NavQueryFilter& filter) const {
  poly = 0;
  if (!IsValidPoly(startPoly) || !Finite(center) || !InRange(radius) || radius < 0 || !Filter::Usable(filter))
    return false;
  Filter f(filter);
  const float c[3] = {center.x, center.y, center.z};
  // The library picks a polygon the circle touches and a point anywhere on it,
  // which may lie outside the circle: draw again until one lies inside.
  for (int attempt = 0; attempt < kRandomPointAttempts; ++attempt) {
    dtPolyRef ref = 0;
    float out[3] = {center.x, center.y, center.z};
    if (dtStatusFailed(m_query->findRandomPointAroundCircle(static_cast<dtPolyRef>(startPoly), c, radius, &f.native,
                                                            &Random01, &ref, out)) ||
        ref == 0)
      return false;
    // Height is left out, so the circle acts as an upright cylinder.
    const float dx = out[0] - center.x, dz = out[2] - center.z;
    if (dx * dx + dz * dz <= radius * radius) {
      poly = ref;
      point = {out[0], out[1], out[2]};
      return true;
    }
  }
  // Unlucky draws: the mesh point nearest to the centre, which the circle holds
  // whenever any of the mesh does.
  float out[3];
  // Works on startPoly alone and without chance, then applies the same circle test, so a returned
  // point lies inside the radius on this way out too.
  if (dtStatusFailed(m_query->closestPointOnPoly(static_cast<dtPolyRef>(startPoly), c, out, nullptr))) return false;
  const float dx = out[0] - center.x, dz = out[2] - center.z;
  if (dx * dx + dz * dz > radius * radius) return false;
  poly = startPoly;
  point = {out[0], out[1], out[2]};
  return true;
}

bool NavMeshQuery::GetPolyHeight(NavPolyRef poly, const Vector3& point, float& height) const {
  if (!IsValidPoly(poly) || !Finite(point)) return false;
  const float p[3] = {point.x, point.y, point.z};
  float h = 0;
  // The library fails when the point is not above or below the polygon; height then keeps the
  // caller's value.
  if (dtStatusFailed(m_query->getPolyHeight(static_cast<dtPolyRef>(poly), p, &h))) return false;
  height = h;
  return true;
}

bool NavMeshQuery::ClosestPointOnPoly(NavPolyRef poly, const Vector3& point, Vector3& closest) const {
  if (!IsValidPoly(poly) || !Finite(point)) return false;
  const float p[3] = {point.x, point.y, point.z};
  float out[3];
  // A point over the polygon keeps its x and z and takes the surface height; any other moves to
  // the nearest point of the outline.
  if (dtStatusFailed(m_query->closestPointOnPoly(static_cast<dtPolyRef>(poly), p, out, nullptr))) return false;
  closest = {out[0], out[1], out[2]};
  return true;
}

}  // namespace engine
