#pragma once
// A character shown or hidden by enabling its renderers. Payload: bool
// (visible); the default is visible.

#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_Visible : public GShaderPropertyBase {
 public:
  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;
  bool IsVisible() const { return m_IsEnable; }

  bool m_IsEnable = false;
};
