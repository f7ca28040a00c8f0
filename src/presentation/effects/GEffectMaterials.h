#pragma once
// How the effect template components find the material they drive.

#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace GEffectMaterials {

// The material instance of the object's renderer (a particle renderer counts),
// or none.
std::shared_ptr<engine::Material> RendererMaterial(engine::GameObject* go);
// A material of the effect shader family ("Tulvo/FX" in its shader's name).
bool IsFxMaterial(const engine::Material& material);

}  // namespace GEffectMaterials
