#pragma once
// The baked lighting of a background template loaded into a running scene:
// its lightmaps join the scene's lightmap table (each texture once, existing
// entries keeping their indices) and its renderers point at them.

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

struct RendererInfo {
  engine::Ref<engine::Renderer> renderer;
  int lightmapIndex = 0;             // into m_Lightmaps
  engine::Vector4 lightmapOffsetScale;  // scale x, y, offset x, y
};
BOOST_DESCRIBE_STRUCT(RendererInfo, (), (renderer, lightmapIndex, lightmapOffsetScale))

class PrefabLightmapData : public engine::Behaviour {
 public:
  std::vector<RendererInfo> m_RendererInfo;
  std::vector<std::shared_ptr<engine::Texture>> m_Lightmaps;
  BOOST_DESCRIBE_CLASS(PrefabLightmapData, (), (m_RendererInfo, m_Lightmaps), (), ())

  void Start() override { ApplyLightmapData(); }
  // Also called by the code that loads a background template, after loading it.
  void ApplyLightmapData();
  // Points each renderer at the scene entry of its texture (65535: none).
  static void ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                const std::vector<std::shared_ptr<engine::Texture>>& lightmaptex);
};
