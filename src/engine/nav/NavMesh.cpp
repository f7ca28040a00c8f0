#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstring>

#include "engine/Random.h"

namespace engine {

namespace {
constexpr int kMaxPathPolys = 2048;
constexpr int kRandomPointAttempts = 32;

// Finite and within the stored meshes' coordinate bound (beyond it the
// library's squared distances overflow).
bool InRange(float f) { return std::isfinite(f) && std::fabs(f) <= NavMeshData::kMaxCoordinate; }
bool Finite(const Vector3& v) { return InRange(v.x) && InRange(v.y) && InRange(v.z); }

struct Filter {
  dtQueryFilter native;
  explicit Filter(const NavQueryFilter& f) {
    native.setIncludeFlags(f.includeFlags);
    native.setExcludeFlags(f.excludeFlags);
    for (size_t i = 0; i < f.areaCost.size() && i < DT_MAX_AREAS; ++i) native.setAreaCost(static_cast<int>(i), f.areaCost[i]);
  }
};

// The library wants a random number in [0, 1).
float Random01() { return std::min(Random::value(), 0.99999994f); }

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
  // References are 32 bits: tile, polygon and salt bits must share them.
  if (Ilog2Ceil(static_cast<unsigned>(data->maxTiles)) + Ilog2Ceil(static_cast<unsigned>(data->maxPolysPerTile)) > 22)
    return fail("too many tiles or polygons per tile");
  for (const auto& t : data->tiles) {
    std::string why;
    if (!NavMeshData::ValidateTile(t, data->maxPolysPerTile, &why)) return fail(why);
  }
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
      dtFree(copy);
      return fail("a tile could not be added (two tiles at one place?)");
    }
  }
  return mesh;
}

int NavMesh::tileCount() const {
  int n = 0;
  const dtNavMesh* m = m_mesh;
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (const dtMeshTile* t = m->getTile(i); t && t->header) ++n;
  return n;
}

int NavMesh::polygonCount() const {
  int n = 0;
  const dtNavMesh* m = m_mesh;
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (const dtMeshTile* t = m->getTile(i); t && t->header) n += t->header->polyCount;
  return n;
}

// ---------------------------------------------------------------- NavMeshQuery

NavMeshQuery::~NavMeshQuery() { dtFreeNavMeshQuery(m_query); }

std::shared_ptr<NavMeshQuery> NavMeshQuery::Create(std::shared_ptr<NavMesh> mesh, int maxNodes) {
  if (!mesh || maxNodes < 1 || maxNodes > 65535) return nullptr;
  std::shared_ptr<NavMeshQuery> q(new NavMeshQuery());
  q->m_mesh = std::move(mesh);
  q->m_maxNodes = maxNodes;
  q->m_query = dtAllocNavMeshQuery();
  if (!q->m_query || dtStatusFailed(q->m_query->init(q->m_mesh->native(), maxNodes))) return nullptr;
  return q;
}

bool NavMeshQuery::IsValidPoly(NavPolyRef poly) const {
  return poly != 0 && poly <= 0xffffffffu && m_mesh->native()->isValidPolyRef(static_cast<dtPolyRef>(poly));
}

bool NavMeshQuery::FindNearestPoly(const Vector3& center, const Vector3& halfExtents, NavPolyRef& poly,
                                   Vector3& nearest, const NavQueryFilter& filter) const {
  poly = 0;
  if (!Finite(center) || !Finite(halfExtents)) return false;
  Filter f(filter);
  dtPolyRef ref = 0;
  float out[3] = {center.x, center.y, center.z};
  const float c[3] = {center.x, center.y, center.z};
  const float e[3] = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  if (dtStatusFailed(m_query->findNearestPoly(c, e, &f.native, &ref, out)) || ref == 0) return false;
  poly = ref;
  nearest = {out[0], out[1], out[2]};
  return true;
}

bool NavMeshQuery::FindPath(NavPolyRef startPoly, NavPolyRef endPoly, const Vector3& start, const Vector3& end,
                            std::vector<NavPolyRef>& corridor, bool* partial, const NavQueryFilter& filter) const {
  corridor.clear();
  if (partial) *partial = false;
  if (!IsValidPoly(startPoly) || !IsValidPoly(endPoly) || !Finite(start) || !Finite(end)) return false;
  Filter f(filter);
  std::vector<dtPolyRef> path(kMaxPathPolys);
  int count = 0;
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  const dtStatus st = m_query->findPath(static_cast<dtPolyRef>(startPoly), static_cast<dtPolyRef>(endPoly), s, e,
                                        &f.native, path.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(st) || count <= 0) return false;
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
    if (!IsValidPoly(r)) return false;
    path.push_back(static_cast<dtPolyRef>(r));
  }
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
  hit = NavRaycastHit{};
  if (!IsValidPoly(startPoly) || !Finite(start) || !Finite(end)) return false;
  Filter f(filter);
  std::vector<dtPolyRef> visited(kMaxPathPolys);
  int count = 0;
  float t = 0, normal[3] = {0, 0, 0};
  const float s[3] = {start.x, start.y, start.z}, e[3] = {end.x, end.y, end.z};
  if (dtStatusFailed(m_query->raycast(static_cast<dtPolyRef>(startPoly), s, e, &f.native, &t, normal, visited.data(),
                                      &count, kMaxPathPolys)))
    return false;
  hit.t = t;
  hit.normal = {normal[0], normal[1], normal[2]};
  hit.visited.assign(visited.begin(), visited.begin() + count);
  return true;
}

bool NavMeshQuery::FindRandomPointAroundCircle(NavPolyRef startPoly, const Vector3& center, float radius,
                                               NavPolyRef& poly, Vector3& point, const NavQueryFilter& filter) const {
  poly = 0;
  if (!IsValidPoly(startPoly) || !Finite(center) || !InRange(radius) || radius < 0) return false;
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
  if (dtStatusFailed(m_query->getPolyHeight(static_cast<dtPolyRef>(poly), p, &h))) return false;
  height = h;
  return true;
}

bool NavMeshQuery::ClosestPointOnPoly(NavPolyRef poly, const Vector3& point, Vector3& closest) const {
  if (!IsValidPoly(poly) || !Finite(point)) return false;
  const float p[3] = {point.x, point.y, point.z};
  float out[3];
  if (dtStatusFailed(m_query->closestPointOnPoly(static_cast<dtPolyRef>(poly), p, out, nullptr))) return false;
  closest = {out[0], out[1], out[2]};
  return true;
}

}  // namespace engine
