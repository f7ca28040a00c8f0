#pragma once
// Merges the meshes of the objects under it into one mesh per material and
// lightmap, so that a prop made of many small meshes draws in a few calls.
// Baked lighting keeps working: each source's lightmap coordinates are baked
// into its mesh before merging, and sources that share a material but lie in
// different lightmaps stay apart. Mirrored sources (negative scale) get their
// windings reversed so their faces still point outward. One material in one
// lightmap lands on the combiner's own object; otherwise each group becomes a
// child "Combined mesh". Merged sources are destroyed (or only hidden).
//
// It runs once, at start or after `frameToWait` frames; a second Combine
// would merge again whatever is then under it. The combiner's own object is
// never retired as a source.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/render/Mesh.h"

struct MeshInstanceWithLightmapIndex {
  engine::CombineInstance inst;
  int LightmapIndex = 255;
};

class MeshCombine : public engine::Behaviour {
 public:
  int frameToWait = 0;
  bool generateTriangleStrips = false;
  bool combineOnStart = true;
  bool destroyAfterOptimized = true;
  bool castShadow = false;
  bool receiveShadow = false;
  bool keepLayer = true;
  bool addMeshCollider = false;
  BOOST_DESCRIBE_CLASS(MeshCombine, (),
                       (frameToWait, generateTriangleStrips, combineOnStart, destroyAfterOptimized, castShadow,
                        receiveShadow, keepLayer, addMeshCollider), (), ())

  void Start() override;
  void Combine();
  void CallCombineOnAllChilds();

 private:
  engine::Routine CombineLate();
};
