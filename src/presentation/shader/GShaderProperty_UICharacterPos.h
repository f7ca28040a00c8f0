#pragma once
// The position of a character drawn in a window, on every material. Payload:
// engine::Vector3. It has no default look.

#include "engine/Math.h"
#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_UICharacterPos : public GShaderPropertyBase {
 public:
  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;

  engine::Vector3 m_pos;
};
