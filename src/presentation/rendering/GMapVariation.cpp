/*
 * Applies the class-level variation to one renderer.
 */
#include "presentation/rendering/GMapVariation.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void GMapVariation::Start() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  // With three materials, IDs 0 to 2 replace the material; others keep it.
  if (MaterialSetID >= 0 && static_cast<size_t>(MaterialSetID) < MaterialSet.size())
    renderer->SetSharedMaterial(MaterialSet[static_cast<size_t>(MaterialSetID)]);
  if (UseGlowVariation) {
    // Read after the swap, so the glow goes to the chosen material.
    GlowMaterial = renderer->material();
    if (GlowMaterial) GlowMaterial->SetColor("_GlowColor", EnvGlowColor);
  }
  SetEnabled(false);
}
