#pragma once
// The mesh an object's renderer draws.
//
// `sharedMesh` is the mesh as set (possibly shared); the first call to `mesh()`
// gives this filter its own copy ("<name> Instance"), which changes then touch
// alone.

#include <memory>

#include "engine/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return m_mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // This filter's own mesh (null without a mesh).
  const std::shared_ptr<Mesh>& mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> m_mesh;
  bool m_own = false;
};

}  // namespace engine
