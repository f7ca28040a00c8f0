#pragma once
// The outline look: character body materials switch to the outline shader
// with a colour, and back to the default character shader. Payload:
// std::pair<bool on, engine::Color>.

#include <utility>

#include "engine/Math.h"
#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_Outline : public GShaderPropertyBase {
 public:
  using Info = std::pair<bool, engine::Color>;

  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  bool m_IsEnable = false;
  engine::Color m_Outline = engine::Color::white();
};
