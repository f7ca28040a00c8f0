#pragma once
// The coloured aura look: its mode and colour come from the aura-shader table
// row of the aura type. Payload: std::pair<bool on, Type_AuraShader>.

#include <cstdint>
#include <utility>

#include "engine/Math.h"
#include "masterdata/types/Type_AuraShader.h"
#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_AuraShader : public GShaderPropertyBase {
 public:
  using Info = std::pair<bool, Type_AuraShader>;

  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  bool m_IsEnable = false;
  Type_AuraShader m_AuraShader{};
  int32_t m_Mode = 0;
  engine::Color m_Color = engine::Color::white();
};
