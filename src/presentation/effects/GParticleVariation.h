#pragma once
// An effect's variation by the scene's theme: in the frames right after an
// environment was applied (its variation switch) the particle system takes
// the theme's start colour and the renderer a copy of the theme's material,
// each at most once in the component's life. ThemeID -1 (no variation) keeps
// the effect as authored.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

class GParticleVariation : public engine::Behaviour {
 public:
  std::vector<engine::Color> ColorSet;
  std::vector<std::shared_ptr<engine::Material>> MaterialSet;
  BOOST_DESCRIBE_CLASS(GParticleVariation, (), (ColorSet, MaterialSet), (), ())

  // Set by the environment settings to their effect variation index.
  static inline int ThemeID = -1;
  bool particleVariationRunOnceA = false;  // colour applied
  bool particleVariationRunOnceB = false;  // material applied

  void Update() override;

 private:
  engine::ParticleSystem* _particleSystem = nullptr;
};
