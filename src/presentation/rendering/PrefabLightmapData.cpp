/*
 * Adds the missing lightmap textures to the scene's table, then turns each renderer's index into
 * m_Lightmaps into an index into that table. The table must be stored before the renderers are
 * handled, because ApplyRendererInfo reads it back from the scene settings.
 */
#include "presentation/rendering/PrefabLightmapData.h"

#include <algorithm>

#include "engine/render/LightmapSettings.h"
#include "engine/render/Renderer.h"

namespace {
bool InScene(const std::vector<engine::LightmapData>& scene, const std::shared_ptr<engine::Texture>& tex) {
  return std::any_of(scene.begin(), scene.end(), [&](const engine::LightmapData& d) { return d.lightmapColor == tex; });
}
}  // namespace

void PrefabLightmapData::ApplyLightmapData() {
  if (m_RendererInfo.empty()) return;
  std::vector<engine::LightmapData> lightmaps = engine::LightmapSettings::lightmaps();
  for (const auto& tex : m_Lightmaps) {
    // The test runs against the growing list, so a texture listed twice in m_Lightmaps is still
    // added once, and a repeated call adds nothing while the entries remain.
    if (!tex || InScene(lightmaps, tex)) continue;
    engine::LightmapData added;
    added.lightmapColor = tex;
    lightmaps.push_back(std::move(added));
  }
  engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
  ApplyRendererInfo(m_RendererInfo, m_Lightmaps);
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                           const std::vector<std::shared_ptr<engine::Texture>>& lightmaptex) {
  const auto& scene = engine::LightmapSettings::lightmaps();
  for (const RendererInfo& info : infos) {
    engine::Renderer* renderer = info.renderer.Get();
    if (!renderer) continue;
    int index = engine::LightmapSettings::kNoLightmap;
    // If lightmapIndex is 0 and that texture sits at scene entry 3, the renderer gets 3. An index
    // out of range, a null texture or one absent from the scene leaves kNoLightmap.
    if (info.lightmapIndex >= 0 && static_cast<size_t>(info.lightmapIndex) < lightmaptex.size()) {
      const auto& tex = lightmaptex[static_cast<size_t>(info.lightmapIndex)];
      for (size_t i = 0; tex && i < scene.size(); ++i)
        if (scene[i].lightmapColor == tex) {
          index = static_cast<int>(i);
          break;
        }
    }
    renderer->lightmapIndex = index;
    renderer->lightmapScaleOffset = info.lightmapOffsetScale;
  }
}
