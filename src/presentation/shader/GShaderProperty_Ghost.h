#pragma once
// The see-through ghost look. Payload: std::tuple<bool on, float lowLimit,
// float speed>. Turning it off writes the opaque values at once and removes
// "ENABLE_GHOST" from the materials given then 1.0 s of frame time later
// (Update advances the delay); turning it on before that stops the removal.

#include <tuple>

#include "core/GTimeDelayEvent.h"
#include "presentation/shader/GShaderPropertyBase.h"

class GShaderProperty_Ghost : public GShaderPropertyBase {
 public:
  using Info = std::tuple<bool, float, float>;
  static constexpr float kDisableDelay = 1.0f;

  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void Update() override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  static void DisableGhostKeyword(const Materials& materials);
  void OnDisableTimeComplete();

  bool m_IsEnable = false;
  float m_GhostLowLimit = 1.0f;
  float m_GhostSpeed = 1000.0f;
  GTimeDelayEvent m_GhostDisableDelay;
  Materials m_Materials;  // kept for the delayed keyword removal
  bool m_HasMaterials = false;
};
