#pragma once
// Draws the mesh of the object's mesh filter.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 protected:
  Bounds localBounds() const override;
};

}  // namespace engine
