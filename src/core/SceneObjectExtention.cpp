#include "core/SceneObjectExtention.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace SceneObjectExtention {

bool IsDestroyed(const engine::GameObject* gameObj) { return engine::IsNullOrDestroying(gameObj); }

bool IsDestroyed(const engine::Component* obj) {
  return engine::IsNullOrDestroying(obj) || engine::IsNullOrDestroying(obj->gameObject());
}

std::shared_ptr<engine::Material> GetMaterial(engine::GameObject* targetObj) {
  if (IsDestroyed(targetObj)) return nullptr;
  auto* renderer = targetObj->GetComponent<engine::Renderer>();
  return renderer ? renderer->material() : nullptr;
}

std::vector<std::shared_ptr<engine::Material>> GetMaterials(
    const std::vector<engine::Renderer*>* renderers,
    const std::function<bool(const std::shared_ptr<engine::Material>&)>& chekcFunc) {
  std::vector<std::shared_ptr<engine::Material>> out;
  if (!renderers) return out;
  for (engine::Renderer* renderer : *renderers) {
    if (IsDestroyed(renderer)) continue;
    for (const auto& material : renderer->materials()) {
      if (!material || (chekcFunc && !chekcFunc(material))) continue;
      if (std::find(out.begin(), out.end(), material) == out.end()) out.push_back(material);
    }
  }
  return out;
}

}  // namespace SceneObjectExtention
