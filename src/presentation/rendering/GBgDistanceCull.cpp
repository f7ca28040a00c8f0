/*
 * Builds a table of culling distances indexed by layer for each camera, and finds and caches the
 * scene's instance.
 */
#include "presentation/rendering/GBgDistanceCull.h"

#include <array>

#include "core/GGameSetting.h"
#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/LayerMask.h"

GBgDistanceCull* GBgDistanceCull::Get() {
  // A search that found nothing is repeated by the next call, as the reference is still empty.
  if (!_instance) _instance.Reset(engine::GameObject::FindObjectOfType<GBgDistanceCull>());
  return _instance.Get();
}

void GBgDistanceCull::SetDistanceCull() {
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    if (!camera) continue;
    std::array<float, 32> distances{};
    auto set = [&](std::string_view layerName, float distance) {
      const int layer = engine::LayerMask::NameToLayer(layerName);
      // The layer number indexes the array, so an entry whose name gives a number outside 0 to 31
      // is dropped.
      if (layer >= 0 && layer < 32) distances[static_cast<size_t>(layer)] = distance;
    };
    // Later writes win: a listed "Npc" at 80 ends at 30.
    for (const DistanceCullLayer& entry : m_LayerName) set(entry.LayerName, entry.Distance);
    set("FX", 25);
    set("Player", 30);
    set("Monster", 30);
    set("Npc", 30);
    GGameSetting::SetPlayerCullDistance(30);
    GGameSetting::SetMonsterCullDistance(30);
    GGameSetting::SetNpcCullDistance(30);
    camera->layerCullDistances = distances;
  }
}

void GBgDistanceCull::SetDistanceCullLayer() {
  for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer) {
    std::string name = engine::LayerMask::LayerToName(layer);
    if (name.empty()) continue;
    bool listed = false;
    for (const DistanceCullLayer& entry : m_LayerName) listed |= entry.LayerName == name;
    // Adding the name makes it listed, so a second run adds nothing.
    if (!listed) m_LayerName.push_back({name, 100});
  }
}
