/*
 * Writes the size factor into the material of each particle renderer found under the object; a
 * renderer without a material is skipped.
 */
#include "presentation/effects/GEffectScaleControl.h"

#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"

void GEffectScaleControl::OnEnable() {
  if (particleScale == 1.0f) return;
  for (auto* renderer : gameObject()->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
    if (auto material = renderer->material()) material->SetFloat("_ParticleScale", particleScale);
}
