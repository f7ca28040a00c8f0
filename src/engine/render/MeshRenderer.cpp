/*
 * Takes the local box from the filter's sharedMesh(), which makes no copy; without a filter or
 * mesh it is a default Bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds{};
}

}  // namespace engine
