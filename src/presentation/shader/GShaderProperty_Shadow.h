#pragma once
// A character's shadow: with the device's real-time shadows an extra material
// of the real-time shadow shader on each renderer, otherwise the circle
// shadow object; and the shadow plane's height on both. Payload: bool
// (shown); the default is shown. The shadow material is added only to
// renderers without one (never on the "FX" layer).

#include <memory>

#include "engine/Object.h"
#include "presentation/shader/GShaderPropertyBase.h"

namespace engine {
class GameObject;
}

class GShaderProperty_Shadow : public GShaderPropertyBase {
 public:
  GShaderProperty_Shadow(engine::GameObject* parentObj, engine::GameObject* circleObj);

  void SetData(const Renderers& renderers, const Materials& materials, const std::any& info) override;
  void ApplyData(const Renderers& renderers, const Materials& materials) override;
  void SetDefaultValue(const Renderers& renderers, const Materials& materials) override;

  bool IsShow() const { return m_IsEnable; }
  engine::GameObject* GetCircleObj() const { return m_CircleShadowObj.Get(); }
  void SetPlaneHeight(const Renderers& renderers, float posY);
  // The device's shadow setting changed; only while the shadow is shown.
  void ModifyShadowSetting(const Renderers& renderers, bool isRealTimeShadow);
  void RealTimeMaterialApply(const Renderers& renderers, bool isAdd, bool isForceApply);
  void CircleMaterialApply(bool isActive);
  static bool HasRealTimeShadowMaterial(const Materials& materials);

  bool m_IsEnable = false;
  engine::Ref<engine::GameObject> m_CircleShadowObj;
  std::shared_ptr<engine::Material> m_CircleShadowMaterial;
  float m_PosY = 0;
};
