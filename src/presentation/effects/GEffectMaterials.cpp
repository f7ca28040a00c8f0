/*
 * Picks a material from an object's renderers and tests a material by its shader's name.
 */
#include "presentation/effects/GEffectMaterials.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GEffectMaterials {

// The first renderer that has a material decides; later ones are not asked.
std::shared_ptr<engine::Material> RendererMaterial(engine::GameObject* go) {
  if (!go) return nullptr;
  for (auto* renderer : go->GetComponents<engine::Renderer>())
    if (auto material = renderer->material()) return material;
  return nullptr;
}

bool IsFxMaterial(const engine::Material& material) {
  const auto& shader = material.shader();
  return shader && shader->name().find("Tulvo/FX") != std::string::npos;
}

}  // namespace GEffectMaterials
