#pragma once
// The field camera: behind the target at the info's angles and distance,
// zoomable between min and max, framing battle monsters (GCameraMonsterSeemsCtrl)
// by moving to a new info over 1 s.

#include "core/GLerpVector3.h"
#include "presentation/camera/GCameraMonsterSeemsCtrl.h"
#include "presentation/camera/GGameCameraModeStateBase.h"

class GGameCameraModeStateLookAt : public GGameCameraModeStateBase {
 public:
  static constexpr float kChangeInfoTime = 1.0f;

  engine::Vector3 m_CurrentInfo;
  engine::Vector3 m_CameraPosOffset;
  engine::Vector3 m_InfoMin;
  engine::Vector3 m_InfoMax;
  engine::Vector3 m_InfoLookatOffset;
  engine::Vector3 m_ZoomOffset;
  GCameraMonsterSeemsCtrl m_SeemsCtrl;
  GLerpVector3 m_LerpCameraPos;
  GLerpVector3 m_LerpTargetPos;
  float m_ZoomSpeed = 0.04f;

  bool Create(eGameCameraMode key) override;
  void OnBegin(const std::any& customData) override;
  void Update() override;
  engine::Vector3 GetCameraPos() override;
  engine::Vector3 GetTargetPos() override;
  void Zoom(float zoomValue) override;

  void SetInfo(const engine::Vector3& min, const engine::Vector3& max, const engine::Vector3& lookatOffset);
  void ChangeInfo(const engine::Vector3& info, bool isSmoothMove);
  engine::Vector3 DestCameraPos();
  engine::Vector3 DestTargetPos();
};
