/*
 * Keeps the on flag between calls, so that ApplyData can give the same burn state to another set
 * of materials without a new payload.
 */
#pragma once
// The burn-away look of a dying character. Payload: bool (on).

#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_Burn : public GShaderPropertyBase {
 public:
  static constexpr float m_DisableTimeInput = -10.0f;
  // Added to the level time while on.
  static constexpr float m_AddTimeValue = 1.0f;

  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  bool m_IsEnable = false;
};
