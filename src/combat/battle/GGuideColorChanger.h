#pragma once
// The tint of battle control's range circle: the circle's cover materials
// (their shader is the field-effect cover) take the colour of the battle-
// control type.
//
// Contract: Initialize records each cover material instance once; SetColor
// tints every recorded one. A colour code is six hexadecimal digits (red,
// green, blue) with alpha 255; a shorter or non-hexadecimal code is a fault
// of the master data and leaves the tint as it was. Main thread only.

#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine

class GGuideColorChanger : public engine::Behaviour {
 public:
  static constexpr std::string_view kCoverShader = "Hidden/Tulvo/FX/BaseBGCover";

  std::map<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Shader>> m_Materials;
  std::vector<engine::Ref<engine::Renderer>> m_Renderers;
  BOOST_DESCRIBE_CLASS(GGuideColorChanger, (), (), (), ())

  void Initialize();
  void SetColor(const std::string& rgbCode);
  // The colour of a code "RRGGBB"; none for a code that is not one.
  static std::optional<engine::Color32> HexColorByRGBCode(const std::string& rgbCode);
};
