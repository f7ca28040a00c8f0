#pragma once
// Stored navigation meshes: the settings a mesh was generated with and its
// tiles, in a small binary container of our own:
//
//   "NAVM"  u32 version = 1
//   settings: f32 cellSize, cellHeight, agentHeight, agentRadius, agentMaxClimb,
//             agentMaxSlope, edgeMaxLength, edgeMaxError, detailSampleDistance,
//             detailSampleMaxError; i32 regionMinSize, regionMergeSize,
//             verticesPerPolygon, tileSize
//   mesh:     f32 originX, originY, originZ, tileWidth, tileHeight;
//             i32 maxTiles, maxPolysPerTile
//   u32 tileCount, then tileCount × { u32 size, size bytes of tile data }
//
// Little-endian throughout; tile data is the navigation library's tile format
// (version 7) as built on this platform. `Parse` checks everything a query
// could trip over (sizes, counts, indices, coordinates within
// kMaxCoordinate, a surface of whole triangles under every polygon, the
// library's tree rules, links paired across the edges they name, a tile size
// in proportion to the tiles' extent), so that bad bytes give an error, never
// a crash, a read outside the data or a query that walks without end.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Generation settings (world units, degrees, voxels where said).
struct NavMeshSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.9f;
  float agentMaxSlope = 45.0f;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
  int regionMinSize = 8;     // voxels (side of the smallest region kept)
  int regionMergeSize = 20;  // voxels
  int verticesPerPolygon = 6;
  int tileSize = 48;  // voxels per tile side
};

class NavMeshData {
 public:
  // Bound of every stored coordinate and of every point a query takes: far
  // enough for any field, near enough that squared distances stay finite.
  static constexpr float kMaxCoordinate = 1e6f;
  // Bound of the cells of the tile grid over the tiles' extent (the builder's
  // meshes stay far below it).
  static constexpr double kMaxGridCells = 1 << 20;

  NavMeshSettings settings;
  Vector3 origin;
  float tileWidth = 0;
  float tileHeight = 0;
  int maxTiles = 0;
  int maxPolysPerTile = 0;
  std::vector<std::string> tiles;

  // Null with the reason when the bytes are not a valid stored mesh.
  static std::shared_ptr<NavMeshData> Parse(std::string_view bytes, std::string* error);
  std::string Serialize() const;

  // Checks one tile of the library's format against the mesh's limits.
  static bool ValidateTile(std::string_view tile, int maxPolysPerTile, std::string* error);
  // Checks the tile size against the extent of the tiles (kMaxGridCells).
  bool ValidateTileGrid(std::string* error) const;
};

}  // namespace engine
