#pragma once
// A map piece's variation: at its start it takes the material of the set the
// applied environment chose and, when asked, the environment's glow colour,
// then disables itself. The variation is class-level, so pieces that start
// after an environment was applied take its variation and earlier ones keep
// theirs.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Material;
}

class GMapVariation : public engine::Behaviour {
 public:
  bool UseGlowVariation = false;
  std::shared_ptr<engine::Material> GlowMaterial;  // run time
  std::vector<std::shared_ptr<engine::Material>> MaterialSet;
  BOOST_DESCRIBE_CLASS(GMapVariation, (), (UseGlowVariation, MaterialSet), (), ())

  static inline engine::Color EnvGlowColor{0, 0, 0, 0};
  static inline int MaterialSetID = -1;

  void Start() override;
};
