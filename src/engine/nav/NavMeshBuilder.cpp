/*
 * Turns a triangle mesh into stored navigation tiles. Build checks the input, converts the
 * settings from world units to cell counts, lays a grid of square tiles from the low corner of the
 * vertex bounds and runs BuildTile on them row by row. BuildTile takes the triangles near one tile
 * through Recast's stages, each feeding the next, and lets Detour pack the result into one block
 * of bytes. The shared TileJob stays unchanged between tiles. An empty block is skipped, while a
 * failed stage or a block that NavMeshData::ValidateTile refuses ends the whole build with a null
 * result.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Owners of the generator's intermediate results, freed on every path out.
struct Heightfield {
  rcHeightfield* p = rcAllocHeightfield();
  ~Heightfield() { rcFreeHeightField(p); }
};
struct CompactHeightfield {
  rcCompactHeightfield* p = rcAllocCompactHeightfield();
  ~CompactHeightfield() { rcFreeCompactHeightfield(p); }
};
struct ContourSet {
  rcContourSet* p = rcAllocContourSet();
  ~ContourSet() { rcFreeContourSet(p); }
};
struct PolyMesh {
  rcPolyMesh* p = rcAllocPolyMesh();
  ~PolyMesh() { rcFreePolyMesh(p); }
};
struct PolyMeshDetail {
  rcPolyMeshDetail* p = rcAllocPolyMeshDetail();
  ~PolyMeshDetail() { rcFreePolyMeshDetail(p); }
};

// The generator's log goes nowhere; failures are told by the results.
class QuietContext : public rcContext {
 public:
  // False switches off the library's logging and its timers.
  QuietContext() : rcContext(false) {}
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The smallest power of two not below v: 9 gives 16, 16 gives 16, and 0 or 1 gives 1. It needs v
// to be at most 2^31, beyond which the shift would drop to 0 and the loop would not end.
unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}
// Rounds up, so it is the number of bits needed to number v things: 16 gives 4, 9 also gives 4,
// and 1 gives 0.
int Log2(unsigned v) {
  int b = 0;
  while ((1u << b) < v) ++b;
  return b;
}

// What the tiles have in common. The input and settings are held by reference and must outlive the
// job; the vertices are flattened to x, y, z floats and the indices turned to int, the forms
// Recast takes.
struct TileJob {
  const NavMeshBuildInput& input;
  const NavMeshSettings& s;
  rcConfig cfg;
  std::vector<float> verts;
  std::vector<int> tris;
};

// Builds one tile's data; empty when nothing of the tile is walkable.
bool BuildTile(TileJob& job, int tx, int ty, const float* bmin, float tileWorld, std::string& out, std::string* error) {
  QuietContext ctx;
  // A copy, because the bounds below are moved for this tile and the job's own must stay whole for
  // the next one.
  rcConfig cfg = job.cfg;
  cfg.bmin[0] = bmin[0] + tx * tileWorld;
  cfg.bmin[1] = bmin[1];
  cfg.bmin[2] = bmin[2] + ty * tileWorld;
  cfg.bmax[0] = cfg.bmin[0] + tileWorld;
  cfg.bmax[1] = job.cfg.bmax[1];
  cfg.bmax[2] = cfg.bmin[2] + tileWorld;
  // The border lets regions reach past the tile's edge so that tiles meet.
  const float border = cfg.borderSize * cfg.cs;
  // The cell grid's width and height in cfg already count this border. With 0.3 cells, 64 cells
  // per tile and a border of 5, the grid is 74 cells, or 22.2 units: the tile's 19.2 plus 1.5 on
  // both sides.
  cfg.bmin[0] -= border;
  cfg.bmin[2] -= border;
  cfg.bmax[0] += border;
  cfg.bmax[2] += border;

  // Triangles that touch the tile (by their boxes on the ground plane).
  std::vector<int> tris;
  const int nt = static_cast<int>(job.tris.size() / 3);
  for (int i = 0; i < nt; ++i) {
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int k = 0; k < 3; ++k) {
      const float* v = &job.verts[static_cast<size_t>(job.tris[static_cast<size_t>(i * 3 + k)]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[1] = std::max(hi[1], v[2]);
    }
    // Bounds that merely touch are kept. The test is coarse, so a slanted triangle may pass
    // without crossing the tile; rasterising clips it to the grid.
    if (hi[0] < cfg.bmin[0] || lo[0] > cfg.bmax[0] || hi[1] < cfg.bmin[2] || lo[1] > cfg.bmax[2]) continue;
    for (int k = 0; k < 3; ++k) tris.push_back(job.tris[static_cast<size_t>(i * 3 + k)]);
  }
  // Success with `out` left empty tells Build to leave this tile out.
  if (tris.empty()) return true;
  const int ntTile = static_cast<int>(tris.size() / 3);
  // The count covers the whole mesh, since the kept triangles still index the shared vertex array.
  const int nv = static_cast<int>(job.verts.size() / 3);

  Heightfield solid;
  if (!solid.p || !rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    if (error) *error = "out of memory for the height field";
    return false;
  }
  // Zero means not walkable. The marking step raises only the triangles within the slope limit;
  // the steep ones keep 0 but are still rasterised, which is how they block.
  std::vector<unsigned char> areas(static_cast<size_t>(ntTile), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, job.verts.data(), nv, tris.data(), ntTile, areas.data());
  if (!rcRasterizeTriangles(&ctx, job.verts.data(), nv, tris.data(), areas.data(), ntTile, *solid.p, cfg.walkableClimb)) {
    if (error) *error = "the triangles could not be rasterised";
    return false;
  }
  // The order matters. The first filter can make a low obstacle walkable when it is within
  // climbing reach of the floor below, and the next two take away ledges and spans without
  // headroom, including ones just added.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

  CompactHeightfield chf;
  // Each call needs the one before it: erosion pulls the walkable area back from walls by the
  // agent's radius, the distance field measures what remains, and the regions grow from those
  // distances. The chain stops at the first failure.
  if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p) || !rcBuildDistanceField(&ctx, *chf.p) ||
      !rcBuildRegions(&ctx, *chf.p, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    if (error) *error = "the walkable regions could not be built";
    return false;
  }
  ContourSet cset;
  if (!cset.p || !rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset.p)) {
    if (error) *error = "the region outlines could not be built";
    return false;
  }
  if (cset.p->nconts == 0) return true;
  PolyMesh pmesh;
  if (!pmesh.p || !rcBuildPolyMesh(&ctx, *cset.p, cfg.maxVertsPerPoly, *pmesh.p)) {
    if (error) *error = "the polygons could not be built";
    return false;
  }
  PolyMeshDetail dmesh;
  if (!dmesh.p || !rcBuildPolyMeshDetail(&ctx, *pmesh.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh.p)) {
    if (error) *error = "the surface detail could not be built";
    return false;
  }
  if (pmesh.p->npolys == 0 || pmesh.p->nverts == 0) return true;
  // Detour's polygons hold 16-bit vertex indices, with 0xffff kept by Recast to mark an unused
  // corner.
  if (pmesh.p->nverts >= 0xffff) {
    if (error) *error = "a tile has too many vertices; use smaller tiles";
    return false;
  }
  // Detour areas and flags are set here because the generator leaves the flags 0, and a polygon
  // without flags shares no bit with a query's `includeFlags`, so it would never be used.
  for (int i = 0; i < pmesh.p->npolys; ++i) {
    if (pmesh.p->areas[i] == RC_WALKABLE_AREA) pmesh.p->areas[i] = 0;
    pmesh.p->flags[i] = 1;
  }

  // Off-mesh links that start in this tile (without its border).
  std::vector<float> conVerts, conRad;
  std::vector<unsigned short> conFlags;
  std::vector<unsigned char> conAreas, conDir;
  std::vector<unsigned int> conIds;
  const float x0 = bmin[0] + tx * tileWorld, z0 = bmin[2] + ty * tileWorld;
  for (const auto& l : job.input.offMeshLinks) {
    // The square is half-open: a start on the line between two tiles goes to the one with the
    // higher coordinate. The end point is not tested and may lie in another tile.
    if (l.start.x < x0 || l.start.x >= x0 + tileWorld || l.start.z < z0 || l.start.z >= z0 + tileWorld) continue;
    conVerts.insert(conVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    conRad.push_back(l.radius);
    conFlags.push_back(l.flags);
    // An area has six bits in a polygon, so larger values are clamped: 200 becomes 63.
    conAreas.push_back(static_cast<unsigned char>(std::min<int>(l.area, DT_MAX_AREAS - 1)));
    conDir.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    conIds.push_back(l.userId);
  }

  // The parameters only borrow these arrays, which must live until the tile is packed. Without
  // links the connection pointers may be null, and the count of 0 keeps them from being read.
  dtNavMeshCreateParams params{};
  params.verts = pmesh.p->verts;
  params.vertCount = pmesh.p->nverts;
  params.polys = pmesh.p->polys;
  params.polyAreas = pmesh.p->areas;
  params.polyFlags = pmesh.p->flags;
  params.polyCount = pmesh.p->npolys;
  params.nvp = pmesh.p->nvp;
  params.detailMeshes = dmesh.p->meshes;
  params.detailVerts = dmesh.p->verts;
  params.detailVertsCount = dmesh.p->nverts;
  params.detailTris = dmesh.p->tris;
  params.detailTriCount = dmesh.p->ntris;
  params.offMeshConVerts = conVerts.data();
  params.offMeshConRad = conRad.data();
  params.offMeshConFlags = conFlags.data();
  params.offMeshConAreas = conAreas.data();
  params.offMeshConDir = conDir.data();
  params.offMeshConUserID = conIds.data();
  params.offMeshConCount = static_cast<int>(conRad.size());
  // These three are in world units, taken from the settings, unlike the cell counts of the same
  // names in cfg.
  params.walkableHeight = job.s.agentHeight;
  params.walkableRadius = job.s.agentRadius;
  params.walkableClimb = job.s.agentMaxClimb;
  params.tileX = tx;
  params.tileY = ty;
  params.tileLayer = 0;
  // The outline step has already cut the border off these bounds, so they are the tile's own.
  rcVcopy(params.bmin, pmesh.p->bmin);
  rcVcopy(params.bmax, pmesh.p->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    if (error) *error = "the tile data could not be made";
    return false;
  }
  // The library's block is copied, then returned to the library's allocator that made it.
  out.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  dtFree(data);
  return true;
}
}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildInput& input, const NavMeshSettings& s,
                                                   std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "navigation mesh build: " + why;
    return nullptr;
  };
  // Written as !(x > 0) so that a NaN is refused too; a plain x <= 0 would let it through.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || s.tileSize < 8 || s.tileSize > 1024 || s.verticesPerPolygon < 3 ||
      s.verticesPerPolygon > DT_VERTS_PER_POLYGON || !(s.agentHeight > 0) || s.agentRadius < 0 || s.agentMaxClimb < 0)
    return fail("unusable settings");
  if (input.vertices.empty() || input.triangles.size() < 3 || input.triangles.size() % 3 != 0)
    return fail("no triangles");
  for (const auto& v : input.vertices)
    if (!Finite(v)) return fail("a vertex is not finite");
  // BuildTile and Recast use the indices unchecked, so they are proved in range here.
  for (uint32_t i : input.triangles)
    if (i >= input.vertices.size()) return fail("a triangle names a missing vertex");
  for (const auto& l : input.offMeshLinks)
    if (!Finite(l.start) || !Finite(l.end) || !std::isfinite(l.radius) || l.radius < 0)
      return fail("an off-mesh link is not finite");

  TileJob job{input, s, rcConfig{}, {}, {}};
  job.verts.reserve(input.vertices.size() * 3);
  for (const auto& v : input.vertices) job.verts.insert(job.verts.end(), {v.x, v.y, v.z});
  job.tris.assign(input.triangles.begin(), input.triangles.end());

  float bmin[3], bmax[3];
  rcCalcBounds(job.verts.data(), static_cast<int>(input.vertices.size()), bmin, bmax);
  rcConfig& cfg = job.cfg;
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the agent in cells is not smaller or
  // abler than the one asked for. With cells 0.2 high and 0.3 wide, a height of 1.9 gives 10, a
  // climb of 0.9 gives 4 and a radius of 0.5 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  // The settings give region sizes as the side of a square, and Recast wants a number of cells: 8
  // becomes 64.
  cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
  cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
  cfg.maxVertsPerPoly = s.verticesPerPolygon;
  cfg.tileSize = s.tileSize;
  // Erosion also works inward from the rim of the grid. A border wider than the radius keeps that
  // loss outside the tile.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  // The distance is in cells; below 0.9 height sampling inside polygons is turned off.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  // Room above the highest surface for the agent.
  cfg.bmax[1] += s.agentHeight;

  const float tileWorld = cfg.tileSize * cfg.cs;
  // Rounding up covers the remainder: 50 units over tiles of 19.2 make 3. A mesh without extent
  // along an axis still gets one tile.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
  // Multiplied in 64 bits, since the product of two large counts could overflow an int; past this
  // check the int product below fits.
  if (static_cast<long long>(tilesX) * tilesZ > (1 << 16)) return fail("too many tiles; use larger tiles");
  // Tile and polygon numbers share 22 bits. Nine tiles round up to 16, which takes 4 bits and
  // leaves 18, or 262144 polygons per tile. At the limit of 14 bits, 256 polygons per tile remain.
  const unsigned maxTiles = NextPow2(static_cast<unsigned>(tilesX * tilesZ));
  const int tileBits = Log2(maxTiles);
  if (tileBits > 14) return fail("too many tiles; use larger tiles");

  auto data = std::make_shared<NavMeshData>();
  data->settings = s;
  data->origin = {bmin[0], bmin[1], bmin[2]};
  data->tileWidth = tileWorld;
  data->tileHeight = tileWorld;
  data->maxTiles = static_cast<int>(maxTiles);
  data->maxPolysPerTile = 1 << (22 - tileBits);
  for (int ty = 0; ty < tilesZ; ++ty)
    for (int tx = 0; tx < tilesX; ++tx) {
      std::string tile, why;
      if (!BuildTile(job, tx, ty, bmin, tileWorld, tile, &why)) return fail(why);
      if (tile.empty()) continue;
      // This also enforces the polygon limit derived from the tile count, which BuildTile does not
      // know.
      if (!NavMeshData::ValidateTile(tile, data->maxPolysPerTile, &why)) return fail(why);
      data->tiles.push_back(std::move(tile));
    }
  if (data->tiles.empty()) return fail("nothing is walkable");
  return data;
}

}  // namespace engine
