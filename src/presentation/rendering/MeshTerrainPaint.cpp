/*
 * Measures the mesh's own bounds without applying the object's scale, drops z, and also answers
 * (0, 0) for a filter without a mesh.
 */
#include "presentation/rendering/MeshTerrainPaint.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

engine::Vector2 MeshTerrainPaint::getSizeOfMesh() const {
  const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  if (!filter || !filter->sharedMesh()) return {0, 0};
  const engine::Vector3 size = filter->sharedMesh()->bounds().size();
  return {size.x, size.y};
}
