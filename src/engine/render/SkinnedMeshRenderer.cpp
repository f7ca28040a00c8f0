/*
 * Gives Renderer::bounds() its two inputs, the local box and the transform it is measured in, and
 * keeps the bone references.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(m_bones.size());
  // A dead bone leaves a null in its place, so later bones keep their indices.
  for (const auto& b : m_bones) out.push_back(b.Get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  m_bones.assign(bones.begin(), bones.end());
}

Bounds SkinnedMeshRenderer::localBounds() const {
  // A box that was set wins over the mesh's.
  if (m_hasLocalBounds) return m_localBounds;
  return sharedMesh ? sharedMesh->bounds() : Bounds{};
}

const Transform* SkinnedMeshRenderer::boundsSpace() const {
  if (const Transform* root = rootBone.Get()) return root;
  return transform();
}

}  // namespace engine
