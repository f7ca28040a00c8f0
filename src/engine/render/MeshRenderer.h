#pragma once
// Draws the mesh of the object's mesh filter.

#include <boost/describe/class.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (), (), ())

 protected:
  Bounds localBounds() const override;
};

}  // namespace engine
