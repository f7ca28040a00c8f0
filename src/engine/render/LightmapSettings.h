#pragma once
// The lightmaps of the loaded scene: a table that renderers point into by
// index (`Renderer::lightmapIndex`, 65535 for none). A single scene load starts
// an empty table; additive loads keep it.

#include <memory>
#include <vector>

namespace engine {

class Texture;

struct LightmapData {
  std::shared_ptr<Texture> lightmapColor;
  std::shared_ptr<Texture> lightmapDir;
};

class LightmapSettings {
 public:
  static constexpr int kNoLightmap = 65535;
  static const std::vector<LightmapData>& lightmaps();
  static void SetLightmaps(std::vector<LightmapData> lightmaps);
};

}  // namespace engine
