#pragma once
// Rides a camera node that a character's animation moves, at the field of view
// of camera animations (33°); the old field of view comes back at the end.

#include "engine/GameObject.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

class GObject;

class GGameCameraModeStateCameraAnim : public GGameCameraModeStateBase {
 public:
  engine::Ref<engine::GameObject> m_CameraNode;
  engine::Ref<GObject> m_TargetObj;
  float m_OldFov = 0;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  engine::Vector3 GetCameraPos() override;
  engine::Vector3 GetTargetPos() override;
};
