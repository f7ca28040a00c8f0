/*
 * Gives camera modes their default looked-at point, the manager's target position, reached through
 * the machine's owner, or the zero vector without one.
 */
#include "presentation/camera/GGameCameraModeStateBase.h"

#include "presentation/camera/GGameCameraManager.h"

engine::Vector3 GGameCameraModeStateBase::GetTargetPos() {
  GGameCameraManager* mgr = GetMgr();
  return mgr ? mgr->GetTargetPos() : engine::Vector3::zero();
}

GGameCameraManager* GGameCameraModeStateBase::GetMgr() const {
  auto* ctrl = GetStateCtrl();
  return ctrl ? ctrl->GetOwner<GGameCameraManager>() : nullptr;
}
