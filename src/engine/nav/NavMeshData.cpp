/*
 * Reads, checks and writes the stored form of a navigation mesh. Parse takes the fields in the
 * order Serialize writes them, passes each tile's bytes through ValidateTile, and finally has
 * ValidateTileGrid compare the tile size with the extent of all tiles. Detour follows the counts
 * and indices inside a tile without checking them, so they have to be proved in range before a
 * mesh is made from the bytes. Whatever fails first ends the work, with its reason in `error` if
 * one was given.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Parse accepts this number alone, so a change to the field order or types needs a new one.
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxTiles = 1u << 16;
// Checked before sizes are computed from the counts: with at most 2^20 of each kind, the products
// and their sum in ValidateTile stay well within size_t, even at 32 bits.
constexpr int kMaxCount = 1 << 20;  // any one count within a tile

// A cursor over borrowed bytes, which must outlive it. The position never passes the end, so the
// subtraction in the length checks cannot wrap below zero.
class Reader {
 public:
  explicit Reader(std::string_view b) : m_b(b) {}
  bool U32(uint32_t& v) {
    if (m_b.size() - m_at < 4) return false;
    // Lowest byte first on any machine: 10 27 00 00 in hex reads as 10000. The step through
    // unsigned char keeps a byte above 0x7f from spreading its sign over the higher bits.
    v = static_cast<uint32_t>(static_cast<unsigned char>(m_b[m_at])) |
        (static_cast<uint32_t>(static_cast<unsigned char>(m_b[m_at + 1])) << 8) |
        (static_cast<uint32_t>(static_cast<unsigned char>(m_b[m_at + 2])) << 16) |
        (static_cast<uint32_t>(static_cast<unsigned char>(m_b[m_at + 3])) << 24);
    m_at += 4;
    return true;
  }
  bool I32(int& v) {
    uint32_t u;
    if (!U32(u)) return false;
    // Negative numbers come through unchanged; their range is the caller's to check.
    v = static_cast<int>(u);
    return true;
  }
  bool F32(float& v) {
    uint32_t u;
    if (!U32(u)) return false;
    std::memcpy(&v, &u, 4);
    // False stands for both missing bytes and a NaN or infinity. In the second case the value is
    // already stored and the cursor has moved on.
    return std::isfinite(v);
  }
  bool Bytes(size_t n, std::string& out) {
    // Compared with what is left instead of adding n to the position, which could overflow for a
    // huge n. It also comes before the copy, so a damaged length allocates nothing.
    if (m_b.size() - m_at < n) return false;
    out.assign(m_b.data() + m_at, n);
    m_at += n;
    return true;
  }
  bool done() const { return m_at == m_b.size(); }

 private:
  std::string_view m_b;
  size_t m_at = 0;
};

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
// Copies the bit pattern, so a float comes back exactly as it was.
void PutF32(std::string& out, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  PutU32(out, u);
}

// Returns false so that a check can report and leave in one statement. A null `error` drops the
// reason.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Rounds up to a multiple of 4, as Detour pads the sections of a tile: 5 gives 8, and 8 stays 8.
size_t Align4(size_t n) { return (n + 3) & ~size_t(3); }

// Finite and within the coordinate bound.
bool Finite(const float* v, size_t n) {
  // n counts single floats, not points.
  for (size_t i = 0; i < n; ++i)
    if (!std::isfinite(v[i]) || std::fabs(v[i]) > NavMeshData::kMaxCoordinate) return false;
  return true;
}
}  // namespace

// Works from the outside in: header, counts, section sizes, then contents. Later steps index with
// values that earlier ones have bounded, so the order must be kept.
bool NavMeshData::ValidateTile(std::string_view tile, int maxPolysPerTile, std::string* error) {
  if (tile.size() < sizeof(dtMeshHeader)) return Fail(error, "tile shorter than its header");
  // Copy: the bytes need not be aligned.
  std::string buf(tile);
  const auto* h = reinterpret_cast<const dtMeshHeader*>(buf.data());
  // Tile bytes are in the memory layout of the machine that wrote them. One with the other byte
  // order fails at this comparison.
  if (h->magic != DT_NAVMESH_MAGIC) return Fail(error, "tile: wrong magic");
  if (h->version != DT_NAVMESH_VERSION) return Fail(error, "tile: wrong version");
  const int counts[] = {h->polyCount,      h->vertCount,   h->maxLinkCount, h->detailMeshCount, h->detailVertCount,
                        h->detailTriCount, h->bvNodeCount, h->offMeshConCount};
  for (int c : counts)
    if (c < 0 || c > kMaxCount) return Fail(error, "tile: a count is out of range");
  if (h->polyCount < 1 || h->vertCount < 3) return Fail(error, "tile: no polygons");
  if (h->polyCount > maxPolysPerTile) return Fail(error, "tile: more polygons than the mesh allows per tile");
  if (h->maxLinkCount < 1) return Fail(error, "tile: no room for links");
  // Ground polygons come first and off-mesh ones fill the rest, one per connection: with 10
  // polygons and a base of 8, there must be 2 connections.
  if (h->offMeshBase < 0 || h->offMeshBase > h->polyCount || h->polyCount - h->offMeshBase != h->offMeshConCount)
    return Fail(error, "tile: off-mesh connections do not match the polygons");
  // One detail mesh per ground polygon, which lets the loop over detail meshes below use the same
  // index for both.
  if (h->detailMeshCount != h->offMeshBase) return Fail(error, "tile: detail meshes do not match the polygons");
  const float hf[] = {h->walkableHeight, h->walkableRadius, h->walkableClimb, h->bmin[0], h->bmin[1],
                      h->bmin[2],        h->bmax[0],        h->bmax[1],       h->bmax[2]};
  if (!Finite(hf, sizeof hf / sizeof hf[0]) || !std::isfinite(h->bvQuantFactor))
    return Fail(error, "tile: a header number is not finite or out of range");
  for (int i = 0; i < 3; ++i)
    if (h->bmin[i] > h->bmax[i]) return Fail(error, "tile: inverted bounds");
  if (h->bvQuantFactor < 0) return Fail(error, "tile: negative tree quantisation");
  // The tree's quantised coordinates must fit 16 bits.
  for (int i = 0; i < 3; ++i)
    if (double(h->bvQuantFactor) * (double(h->bmax[i]) - h->bmin[i]) > 65535.0)
      return Fail(error, "tile: tree quantisation out of range");

  // The sections follow one another in the order Detour expects, each padded to 4 bytes. The
  // pointers below are stepped by these same sizes, so both lists must change together.
  const size_t headerSize = Align4(sizeof(dtMeshHeader));
  const size_t vertsSize = Align4(sizeof(float) * 3 * size_t(h->vertCount));
  const size_t polysSize = Align4(sizeof(dtPoly) * size_t(h->polyCount));
  const size_t linksSize = Align4(sizeof(dtLink) * size_t(h->maxLinkCount));
  const size_t detailMeshesSize = Align4(sizeof(dtPolyDetail) * size_t(h->detailMeshCount));
  const size_t detailVertsSize = Align4(sizeof(float) * 3 * size_t(h->detailVertCount));
  const size_t detailTrisSize = Align4(4 * size_t(h->detailTriCount));
  const size_t bvTreeSize = Align4(sizeof(dtBVNode) * size_t(h->bvNodeCount));
  const size_t offMeshSize = Align4(sizeof(dtOffMeshConnection) * size_t(h->offMeshConCount));
  const size_t total = headerSize + vertsSize + polysSize + linksSize + detailMeshesSize + detailVertsSize +
                       detailTrisSize + bvTreeSize + offMeshSize;
  if (total > buf.size()) return Fail(error, "tile: data shorter than its counts say");

  const char* p = buf.data() + headerSize;
  const auto* verts = reinterpret_cast<const float*>(p);
  p += vertsSize;
  const auto* polys = reinterpret_cast<const dtPoly*>(p);
  // The link section is stepped over unread: it is room that Detour fills itself when the tile is
  // added to a mesh.
  p += polysSize + linksSize;
  const auto* detailMeshes = reinterpret_cast<const dtPolyDetail*>(p);
  p += detailMeshesSize;
  const auto* detailVerts = reinterpret_cast<const float*>(p);
  p += detailVertsSize;
  const auto* detailTris = reinterpret_cast<const unsigned char*>(p);
  p += detailTrisSize;
  const auto* bvTree = reinterpret_cast<const dtBVNode*>(p);
  p += bvTreeSize;
  const auto* offMesh = reinterpret_cast<const dtOffMeshConnection*>(p);

  if (!Finite(verts, 3 * size_t(h->vertCount)) || !Finite(detailVerts, 3 * size_t(h->detailVertCount)))
    return Fail(error, "tile: a vertex is not finite or out of range");
  for (int i = 0; i < h->polyCount; ++i) {
    const dtPoly& poly = polys[i];
    if (poly.getType() != DT_POLYTYPE_GROUND && poly.getType() != DT_POLYTYPE_OFFMESH_CONNECTION)
      return Fail(error, "tile: a polygon has an unknown type");
    const bool offMeshPoly = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
    // The type must agree with the position relative to the base, since the code below and the
    // library tell the two kinds apart by index.
    if (offMeshPoly != (i >= h->offMeshBase)) return Fail(error, "tile: a polygon has the wrong type");
    if (offMeshPoly ? poly.vertCount != 2 : (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON))
      return Fail(error, "tile: a polygon has a wrong number of corners");
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h->vertCount) return Fail(error, "tile: a polygon names a missing vertex");
      // 0 means no neighbour, a plain value is the neighbour's index plus one (5 names polygon 4),
      // and the high bit marks an edge on the tile's border, with its side in the low byte.
      // Off-mesh polygons are passed over, as Detour links them by their end points.
      const unsigned short nei = poly.neis[j];
      if (offMeshPoly || nei == 0) continue;
      if (nei & DT_EXT_LINK) {
        if ((nei & 0xff) > 7) return Fail(error, "tile: an outer edge names a wrong side");
      } else if (nei - 1 >= h->polyCount) {
        return Fail(error, "tile: a polygon names a missing neighbour");
      }
    }
  }
  // Links inside the tile come in pairs: an edge that names a neighbour is
  // named back by an edge of that neighbour over the same two corners. A walk
  // along the surface crosses from polygon to polygon by these links; links
  // that disagree with the corners can send it round in a circle.
  for (int i = 0; i < h->offMeshBase; ++i) {
    const dtPoly& poly = polys[i];
    for (int j = 0; j < poly.vertCount; ++j) {
      const unsigned short nei = poly.neis[j];
      if (nei == 0 || (nei & DT_EXT_LINK)) continue;
      const int to = nei - 1;
      const dtPoly& other = polys[to];
      // The loop above has shown `to` to be below the polygon count; here a polygon that names
      // itself or an off-mesh polygon is refused as well.
      if (to == i || to >= h->offMeshBase) return Fail(error, "tile: a polygon's link names a wrong neighbour");
      const unsigned short from = poly.verts[j], next = poly.verts[(j + 1) % poly.vertCount];
      bool paired = false;
      // Both polygons wind the same way, so they run along the shared edge in opposite directions:
      // corners 3 then 7 here must be 7 then 3 there. The remainder joins the last corner to the
      // first.
      for (int k = 0; k < other.vertCount && !paired; ++k)
        paired = other.neis[k] == i + 1 && other.verts[k] == next && other.verts[(k + 1) % other.vertCount] == from;
      if (!paired) return Fail(error, "tile: a polygon's link is not paired with its neighbour's");
    }
  }
  for (int i = 0; i < h->detailMeshCount; ++i) {
    const dtPolyDetail& d = detailMeshes[i];
    // Widened before adding, so that a base near the top of 32 bits does not wrap to a small sum
    // on a 64-bit machine.
    if (size_t(d.vertBase) + d.vertCount > size_t(h->detailVertCount) ||
        size_t(d.triBase) + d.triCount > size_t(h->detailTriCount))
      return Fail(error, "tile: a detail mesh lies outside the detail data");
    // The closest point on a polygon is looked for on the edges of its
    // surface: a polygon needs at least one triangle with three corners.
    if (d.triCount < 1) return Fail(error, "tile: a polygon has no surface triangles");
    // Detail triangles number the polygon's own corners first and its extra vertices after them:
    // with 4 corners and 2 extra, 0 to 5 are valid.
    const int corners = polys[i].vertCount + d.vertCount;
    for (int t = 0; t < d.triCount; ++t) {
      // Four bytes per triangle; the fourth holds edge flags and names no vertex.
      const unsigned char* tri = &detailTris[(size_t(d.triBase) + t) * 4];
      for (int k = 0; k < 3; ++k)
        if (tri[k] >= corners) return Fail(error, "tile: a detail triangle names a missing vertex");
      if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2])
        return Fail(error, "tile: a detail triangle repeats a corner");
    }
  }
  for (int i = 0; i < h->bvNodeCount; ++i) {
    const dtBVNode& n = bvTree[i];
    // A leaf holds a polygon index. A negative value is how many nodes to skip when the box is
    // missed, so it may reach the end of the array but not pass it: at node 4 of 10, at most 6.
    // INT32_MIN is tested first because negating it overflows.
    if (n.i >= 0 ? n.i >= h->polyCount : (n.i == INT32_MIN || -n.i > h->bvNodeCount - i))
      return Fail(error, "tile: a tree node points outside the tile");
  }
  for (int i = 0; i < h->offMeshConCount; ++i) {
    const dtOffMeshConnection& c = offMesh[i];
    if (c.poly < h->offMeshBase || c.poly >= h->polyCount) return Fail(error, "tile: an off-mesh link names a wrong polygon");
    // The six floats are the two end points of the link.
    if (!Finite(c.pos, 6) || !Finite(&c.rad, 1) || c.rad < 0)
      return Fail(error, "tile: an off-mesh link is not finite or out of range");
  }
  return true;
}

std::shared_ptr<NavMeshData> NavMeshData::Parse(std::string_view bytes, std::string* error) {
  auto fail = [&](const char* why) {
    Fail(error, std::string("navigation mesh: ") + why);
    return nullptr;
  };
  // Eight bytes are the four letters and the version that follows them.
  if (bytes.size() < 8 || bytes.compare(0, 4, "NAVM") != 0) return fail("not a stored navigation mesh");
  Reader r(bytes.substr(4));
  uint32_t version = 0;
  if (!r.U32(version) || version != kVersion) return fail("unknown version");
  auto d = std::make_shared<NavMeshData>();
  NavMeshSettings& s = d->settings;
  // The order of these pointers is the stored order and must match the lists in Serialize;
  // swapping two would load without an error, with the values exchanged.
  float* floats[] = {&s.cellSize,       &s.cellHeight,   &s.agentHeight,         &s.agentRadius,
                     &s.agentMaxClimb,  &s.agentMaxSlope, &s.edgeMaxLength,       &s.edgeMaxError,
                     &s.detailSampleDistance, &s.detailSampleMaxError};
  for (float* f : floats)
    if (!r.F32(*f)) return fail("settings cut short or not finite");
  int* ints[] = {&s.regionMinSize, &s.regionMergeSize, &s.verticesPerPolygon, &s.tileSize};
  for (int* i : ints)
    if (!r.I32(*i)) return fail("settings cut short");
  if (!r.F32(d->origin.x) || !r.F32(d->origin.y) || !r.F32(d->origin.z) || !r.F32(d->tileWidth) ||
      !r.F32(d->tileHeight) || !r.I32(d->maxTiles) || !r.I32(d->maxPolysPerTile))
    return fail("mesh parameters cut short or not finite");
  if (!(d->tileWidth > 0) || !(d->tileHeight > 0)) return fail("tile size is not positive");
  // The lower bound is tested first, so the cast to unsigned meets no negative number.
  if (d->maxTiles < 1 || static_cast<uint32_t>(d->maxTiles) > kMaxTiles) return fail("tile limit out of range");
  if (d->maxPolysPerTile < 1 || d->maxPolysPerTile > kMaxCount) return fail("polygon limit out of range");
  uint32_t count = 0;
  if (!r.U32(count)) return fail("tile count missing");
  // This also bounds the loop below, since the tile limit has been checked already.
  if (count > static_cast<uint32_t>(d->maxTiles)) return fail("more tiles than the tile limit");
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t size = 0;
    std::string tile;
    if (!r.U32(size) || !r.Bytes(size, tile)) return fail("tile cut short");
    std::string why;
    if (!ValidateTile(tile, d->maxPolysPerTile, &why)) return fail(why.c_str());
    d->tiles.push_back(std::move(tile));
  }
  // Leftover bytes mean that the lengths and the content disagree, so the data is refused although
  // all the tiles were read.
  if (!r.done()) return fail("bytes after the last tile");
  std::string why;
  // Comes last because it needs the bounds of all the tiles together.
  if (!d->ValidateTileGrid(&why)) return fail(why.c_str());
  return d;
}

// Reads just the header bounds of the tiles and checks sizes again for itself, so it does not
// depend on Parse having run.
bool NavMeshData::ValidateTileGrid(std::string* error) const {
  // A search walks every cell of the tile grid that its box covers: a tile
  // size far below the extent of the tiles (a damaged size) would make a
  // search over the mesh walk millions of empty cells.
  double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i].size() < sizeof(dtMeshHeader)) return Fail(error, "tile shorter than its header");
    dtMeshHeader h;
    std::memcpy(&h, tiles[i].data(), sizeof h);
    // The first tile sets the range. Starting from 0 would stretch the extent of a mesh that lies
    // far from the origin.
    minX = i == 0 ? h.bmin[0] : std::min<double>(minX, h.bmin[0]);
    maxX = i == 0 ? h.bmax[0] : std::max<double>(maxX, h.bmax[0]);
    minZ = i == 0 ? h.bmin[2] : std::min<double>(minZ, h.bmin[2]);
    maxZ = i == 0 ? h.bmax[2] : std::max<double>(maxZ, h.bmax[2]);
  }
  if (!(tileWidth > 0) || !(tileHeight > 0)) return Fail(error, "tile size is not positive");
  // Tiles of 20 over 1000 units give 50 cells; a damaged size of 0.01 gives 100000, and its square
  // is 10^10. Doubles hold such products where an int would overflow. Without tiles the grid
  // counts as one cell.
  const double across = std::max(1.0, std::ceil((maxX - minX) / tileWidth));
  const double down = std::max(1.0, std::ceil((maxZ - minZ) / tileHeight));
  if (across * down > kMaxGridCells) return Fail(error, "tile size is too small for the extent of the tiles");
  return true;
}

// Writes the members as they are, without checking them. Tiles go out byte for byte behind their
// length, so equal data gives equal bytes.
std::string NavMeshData::Serialize() const {
  std::string out = "NAVM";
  PutU32(out, kVersion);
  const NavMeshSettings& s = settings;
  for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                  s.edgeMaxLength, s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
    PutF32(out, f);
  for (int i : {s.regionMinSize, s.regionMergeSize, s.verticesPerPolygon, s.tileSize}) PutU32(out, static_cast<uint32_t>(i));
  for (float f : {origin.x, origin.y, origin.z, tileWidth, tileHeight}) PutF32(out, f);
  PutU32(out, static_cast<uint32_t>(maxTiles));
  PutU32(out, static_cast<uint32_t>(maxPolysPerTile));
  PutU32(out, static_cast<uint32_t>(tiles.size()));
  for (const auto& t : tiles) {
    PutU32(out, static_cast<uint32_t>(t.size()));
    out += t;
  }
  return out;
}

}  // namespace engine
