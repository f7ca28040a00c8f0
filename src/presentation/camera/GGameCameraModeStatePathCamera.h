#pragma once
// Rides a camera path: the camera stands at the path point nearest to the
// target, lifted by the look-at offset, and looks at the target lifted the same.

#include "engine/anim/CameraPath.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

class GGameCameraModeStatePathCamera : public GGameCameraModeStateBase {
 public:
  engine::Ref<engine::CameraPath> m_CameraPath;
  engine::Vector3 m_LookatOffset;
  engine::Vector3 m_NearestPos;
  float m_LastCameraPercent = 0;

  void OnBegin(const std::any& customData) override;
  void Update() override;
  engine::Vector3 GetCameraPos() override { return m_NearestPos + m_LookatOffset; }
  engine::Vector3 GetTargetPos() override { return GGameCameraModeStateBase::GetTargetPos() + m_LookatOffset; }
};
