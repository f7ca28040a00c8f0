#pragma once
// A holder of a lightmap floor value and a material, set in the editor; inert at run time.

#include <boost/describe/class.hpp>

#include <memory>

#include "engine/Component.h"

namespace engine {
class Material;
}

class GLightmapFix : public engine::Behaviour {
 public:
  float LowestValue = 0;
  std::shared_ptr<engine::Material> mat;
  BOOST_DESCRIBE_CLASS(GLightmapFix, (), (LowestValue, mat), (), ())
};
