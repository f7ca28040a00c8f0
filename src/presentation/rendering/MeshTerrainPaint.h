#pragma once
// Reports the width and height of its object's shared mesh.

#include "engine/Component.h"
#include "engine/Math.h"

class MeshTerrainPaint : public engine::Behaviour {
 public:
  // The x and y of the shared mesh's bounds size; (0, 0) without a mesh filter.
  engine::Vector2 getSizeOfMesh() const;
};
