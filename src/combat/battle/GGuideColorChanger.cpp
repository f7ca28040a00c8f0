/*
 * Collects the cover materials found under this object and paints them all in one tint read from a
 * hexadecimal code. Initialize has to run before SetColor, which walks the map filled there and
 * has nothing to paint while it is empty.
 */
#include "combat/battle/GGuideColorChanger.h"

#include <charconv>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

void GGuideColorChanger::Initialize() {
  std::vector<engine::Renderer*> renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
  for (engine::Renderer* renderer : renderers) {
    for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
      const std::shared_ptr<engine::Shader>& shader = material ? material->shader() : nullptr;
      if (!shader || shader->name().find(kCoverShader) == std::string::npos) continue;
      m_Materials.emplace(material, shader);
    }
  }
  for (engine::Renderer* renderer : renderers) m_Renderers.emplace_back(renderer);
}

std::optional<engine::Color32> GGuideColorChanger::HexColorByRGBCode(const std::string& rgbCode) {
  if (rgbCode.size() < 6) return std::nullopt;
  uint8_t channels[3] = {};
  for (int i = 0; i < 3; ++i) {
    // Each pass reads two digits, at offsets 0, 2 and 4, so "FF8000" gives 255, 128 and 0.
    // Characters after the sixth are ignored.
    const char* first = rgbCode.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
    // The parser stops without an error after one good digit, as in "FG", so the end position must
    // be checked too.
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return engine::Color32(channels[0], channels[1], channels[2], 255);
}

void GGuideColorChanger::SetColor(const std::string& rgbCode) {
  const std::optional<engine::Color32> color = HexColorByRGBCode(rgbCode);
  if (!color) {
    GLog::LogWarning("GGuideColorChanger bad colour code. {0}", rgbCode);
    return;
  }
  // The material takes channels from 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
  const engine::Color tint(color->r / 255.0f, color->g / 255.0f, color->b / 255.0f, 1.0f);
  for (const auto& [material, shader] : m_Materials) material->SetColor("_TintColor", tint);
}
