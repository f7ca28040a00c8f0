/*
 * Takes the camera's position and view direction from an animated node while its mode is current.
 * OnBegin keeps the target and the node, and OnEnd undoes the changes to culling and field of
 * view. The node is read anew at each call, so the camera follows its movement.
 */
#include "presentation/camera/GGameCameraModeStateCameraAnim.h"

#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeInfo.h"
#include "masterdata/store/GGameConst.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectResProxy.h"

void GGameCameraModeStateCameraAnim::OnBegin(const std::any& customData) {
  if (const auto* data = std::any_cast<GGameCameraAnimData>(&customData)) {
    m_TargetObj = data->m_Target;
    m_CameraNode = data->m_CameraNode;
    if (GObject* target = m_TargetObj.Get())
      if (GObjectResProxy* res = target->GetObjectRes()) res->CullModeAlwaysOn();
  }
  if (GGameCameraManager* mgr = GetMgr()) {
    // Must be read before SetFov overwrites it. When ModeEnd begins this mode again, OnEnd has
    // already restored the old value, so the animation's own field of view is not saved here.
    m_OldFov = mgr->GetFov();
    mgr->SetFov(GGameConst::AnimationCameraFov);
  }
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStateCameraAnim::OnEnd() {
  if (GObject* target = m_TargetObj.Get())
    if (GObjectResProxy* res = target->GetObjectRes()) res->CullModeAlwaysOff();
  if (GGameCameraManager* mgr = GetMgr()) mgr->SetFov(m_OldFov);
  GGameCameraModeStateBase::OnEnd();
}

engine::Vector3 GGameCameraModeStateCameraAnim::GetCameraPos() {
  engine::GameObject* node = m_CameraNode.Get();
  return node ? node->transform()->position() : engine::Vector3::zero();
}

engine::Vector3 GGameCameraModeStateCameraAnim::GetTargetPos() {
  engine::GameObject* node = m_CameraNode.Get();
  return node ? node->transform()->position() + node->transform()->forward() : engine::Vector3::zero();
}
