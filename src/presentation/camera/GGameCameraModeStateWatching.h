#pragma once
// Orbits the main target (the manager's target object at the source socket)
// so that a second target stays in view, turning a fraction of the way each
// frame; never below the target object's own height.

#include "engine/GameObject.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

class GGameCameraModeStateWatching : public GGameCameraModeStateBase {
 public:
  engine::Ref<engine::GameObject> m_LookAtTarget;
  engine::Ref<engine::GameObject> m_MainTarget;
  engine::Vector3 m_CameraPos;
  engine::Vector3 m_CameraAngle;  // angle X, angle Y, distance
  float m_AngleSpeed = 0.1f;

  void OnBegin(const std::any& customData) override;
  void Update() override;
  engine::Vector3 GetCameraPos() override { return m_CameraPos; }
  engine::Vector3 GetTargetPos() override;
  void UpdateCameraPos();

 private:
  engine::Vector3 m_LastMainPos;
};
