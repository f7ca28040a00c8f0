/*
 * Tries each frame to apply the theme's colour and material while a theme is set and the
 * environment's switch is on. Each half has its own flag, so one can be done while the other still
 * waits for its component or material.
 */
#include "presentation/effects/GParticleVariation.h"

#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/rendering/GEnvironmentSetting.h"

void GParticleVariation::Update() {
  if (ThemeID < 0 || !GEnvironmentSetting::particleVariationSwitching) return;
  const size_t theme = static_cast<size_t>(ThemeID);
  if (!particleVariationRunOnceA) {
    if (!_particleSystem) _particleSystem = GetComponent<engine::ParticleSystem>();
    if (_particleSystem) {
      if (theme >= ColorSet.size()) return;
      _particleSystem->startColor = ColorSet[theme];
      particleVariationRunOnceA = true;
    }
  }
  if (!particleVariationRunOnceB && !MaterialSet.empty()) {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (renderer && renderer->sharedMaterial()) {
      if (theme >= MaterialSet.size() || !MaterialSet[theme]) return;
      // The renderer gets its own copy, so later changes to its material do not reach the one in
      // MaterialSet that other uses may share.
      renderer->SetMaterial(std::make_shared<engine::Material>(*MaterialSet[theme]));
      particleVariationRunOnceB = true;
    }
  }
}
