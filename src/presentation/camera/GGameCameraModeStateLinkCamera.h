#pragma once
// Rides a character's own camera sockets (SimpleCamerapos, SimpleCameraLookat),
// its animation kept running while it is off screen.

#include "engine/GameObject.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

class GObject;

class GGameCameraModeStateLinkCamera : public GGameCameraModeStateBase {
 public:
  engine::Ref<engine::GameObject> m_CameraNode;
  engine::Ref<engine::GameObject> m_TargetNode;
  engine::Ref<GObject> m_TargetObj;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  engine::Vector3 GetCameraPos() override;
  // The target node, or one unit ahead of the camera node without one.
  engine::Vector3 GetTargetPos() override;
};
