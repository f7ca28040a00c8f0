/*
 * Both reading and setting go through L(), which compares the stored load count with the engine's
 * and empties the table when they differ, so a scene load need not notify this code.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct LightmapState {
  std::vector<LightmapData> lightmaps;
  int64_t sceneLoad = 0;  // the single load the table belongs to
};
LightmapState& L() {
  auto& s = Engine::CurrentServiceState<LightmapState>();
  const Engine* e = Engine::Current();
  // Without a current engine the count is 0, as in a fresh state.
  const int64_t load = e ? const_cast<Engine*>(e)->scenes().singleLoadCount() : 0;
  if (s.sceneLoad != load) {
    s.sceneLoad = load;
    s.lightmaps.clear();
  }
  return s;
}
}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() { return L().lightmaps; }
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) { L().lightmaps = std::move(lightmaps); }

}  // namespace engine
