// Stored navigation-mesh data from a damaged bundle: parsed and checked, and a
// mesh that restores answers the usual queries without failing, each within
// a bounded number of steps (an input that hangs or crawls meets the run's
// time-out).

#include <fstream>
#include <iterator>

#include "engine/nav/NavMesh.h"
#include "support/FuzzSupport.h"

// Seeds: the test field's mesh, built from tests/fixtures/nav/field.obj.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzsupport::WriteSeedsWhenAsked(*argc, *argv, [](std::vector<std::string>& seeds) {
    std::ifstream in(NAV_FIELD_MESH, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Engine();  // the random source of random points
  auto mesh = engine::NavMesh::Load(fuzzsupport::Text(data, size), nullptr);
  if (!mesh) return 0;
  auto query = engine::NavMeshQuery::Create(mesh, 256);
  FUZZ_CHECK(query != nullptr, "no query over a mesh that loaded");
  const engine::Vector3 wide{1000, 1000, 1000};
  engine::NavPolyRef from = 0, to = 0;
  engine::Vector3 start, end;
  if (!query->FindNearestPoly({0, 0, 0}, wide, from, start) || !from) return 0;
  if (!query->FindNearestPoly({30, 0, 2}, wide, to, end) || !to) return 0;
  std::vector<engine::NavPolyRef> corridor;
  if (query->FindPath(from, to, start, end, corridor)) {
    std::vector<engine::NavStraightPathPoint> path;
    query->FindStraightPath(start, end, corridor, path);
  }
  engine::NavRaycastHit hit;
  query->Raycast(from, start, end, hit);
  FUZZ_CHECK(hit.visited.size() <= static_cast<size_t>(mesh->polygonCount()), "a ray walked through more polygons than the mesh has");
  float height = 0;
  query->GetPolyHeight(from, start, height);
  engine::Vector3 closest, point;
  query->ClosestPointOnPoly(to, start, closest);
  engine::NavPolyRef random = 0;
  query->FindRandomPointAroundCircle(from, start, 10.0f, random, point);
  return 0;
}
