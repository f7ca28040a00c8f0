#pragma once
// Builds navigation meshes from triangle meshes (the navigation library's
// generator, Recast): the walkable surface under the settings' agent, cut into
// square tiles, with off-mesh links (jumps, ladders) between points.
//
// Triangles whose front face points up within the agent's slope are walkable;
// every triangle blocks. Walkable polygons get area 0 and flags 1; a link gets
// the area and flags it names. A link is stored in the tile that holds its
// start. The build is deterministic: the same input gives the same bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

struct NavOffMeshLink {
  Vector3 start;
  Vector3 end;
  float radius = 0.6f;
  bool bidirectional = true;
  uint8_t area = 0;
  uint16_t flags = 1;
  uint32_t userId = 0;
};

struct NavMeshBuildInput {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> triangles;  // three vertex indices per triangle
  std::vector<NavOffMeshLink> offMeshLinks;
};

class NavMeshBuilder {
 public:
  // Null with the reason when the input or settings are unusable or nothing is
  // walkable.
  static std::shared_ptr<NavMeshData> Build(const NavMeshBuildInput& input, const NavMeshSettings& settings,
                                            std::string* error);
};

}  // namespace engine
