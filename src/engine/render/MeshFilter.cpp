/*
 * The m_own flag tells whether the held mesh is this filter's own: SetSharedMesh clears it,
 * SetMesh sets it, and mesh() copies only while it is clear.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  m_mesh = std::move(mesh);
  m_own = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (m_mesh && !m_own) {
    auto copy = std::make_shared<Mesh>(*m_mesh);
    copy->name = m_mesh->name + " Instance";
    m_mesh = std::move(copy);
    m_own = true;
  }
  return m_mesh;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  m_mesh = std::move(mesh);
  m_own = m_mesh != nullptr;
}

}  // namespace engine
