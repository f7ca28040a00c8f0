/*
 * Places the camera at an offset, made from two angles and a distance, from the manager's target
 * and looks at a point near that target. SetInfo, ChangeInfo and Zoom rewrite the info and its
 * offset together, and the Dest methods add offsets to the target's present position, so the
 * camera follows it. Update either asks m_SeemsCtrl for a new info or advances the running moves,
 * whose positions the Get methods answer unless a camera event is running.
 */
#include "presentation/camera/GGameCameraModeStateLookAt.h"

#include <algorithm>

#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/GGameCameraModeInfo.h"
#include "startup/GMainModeMgr.h"

namespace {
bool IsOpenField() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsOpenFieldMode(); }
// Battles, the tutorial field, or no game mode at all.
bool FramesMonsters() {
  if (!GMainModeMgr::IsSafe()) return true;
  GMainModeMgr* modes = GMainModeMgr::Get();
  return modes->IsCombatField() || !modes->IsGameMode();
}
}  // namespace

bool GGameCameraModeStateLookAt::Create(eGameCameraMode key) {
  if (!GGameCameraModeStateBase::Create(key)) return false;
  return m_SeemsCtrl.Create();
}

void GGameCameraModeStateLookAt::OnBegin(const std::any& customData) {
  if (const auto* data = std::any_cast<GGameCameraLookAtData>(&customData))
    SetInfo(data->m_Min, data->m_Max, data->m_LookatOffset);
  m_SeemsCtrl.ReStartDelayTime();
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStateLookAt::SetInfo(const engine::Vector3& min, const engine::Vector3& max,
                                         const engine::Vector3& lookatOffset) {
  m_InfoMin = min;
  m_InfoMax = max;
  m_InfoLookatOffset = lookatOffset;
  m_ZoomOffset = engine::Vector3::zero();
  m_SeemsCtrl.SetInfo(min, max);
  // With min (45, 0, 10) and max (50, 0, 20), the distance starts at 20 in the open field and at
  // 10 elsewhere.
  m_CurrentInfo = IsOpenField() ? max : min;
  m_CameraPosOffset = GCameraUtil::AngleToOffset(m_CurrentInfo);
}

engine::Vector3 GGameCameraModeStateLookAt::DestCameraPos() {
  GGameCameraManager* mgr = GetMgr();
  return (mgr ? mgr->GetTargetPos() : engine::Vector3::zero()) + m_CameraPosOffset;
}

engine::Vector3 GGameCameraModeStateLookAt::DestTargetPos() {
  GGameCameraManager* mgr = GetMgr();
  return (mgr ? mgr->GetTargetPos() : engine::Vector3::zero()) + m_InfoLookatOffset + m_ZoomOffset;
}

engine::Vector3 GGameCameraModeStateLookAt::GetCameraPos() {
  GGameCameraManager* mgr = GetMgr();
  if (mgr && mgr->CanSmoothUpdate() && m_LerpCameraPos.IsMove()) return m_LerpCameraPos.GetPos();
  return DestCameraPos();
}

engine::Vector3 GGameCameraModeStateLookAt::GetTargetPos() {
  GGameCameraManager* mgr = GetMgr();
  if (mgr && mgr->CanSmoothUpdate() && m_LerpTargetPos.IsMove()) return m_LerpTargetPos.GetPos();
  return DestTargetPos();
}

void GGameCameraModeStateLookAt::Update() {
  // A new info is taken only between moves, so none is restarted halfway. Destinations are passed
  // in at each step because the target may walk on meanwhile.
  if (!m_LerpCameraPos.IsMove() && !m_LerpTargetPos.IsMove()) {
    if (FramesMonsters() && m_SeemsCtrl.Update()) ChangeInfo(m_SeemsCtrl.GetLastInfoMax(), true);
    return;
  }
  GGameCameraManager* mgr = GetMgr();
  if (mgr && !mgr->CanSmoothUpdate()) return;
  m_LerpCameraPos.Update(DestCameraPos());
  m_LerpTargetPos.Update(DestTargetPos());
}

void GGameCameraModeStateLookAt::ChangeInfo(const engine::Vector3& info, bool isSmoothMove) {
  m_CurrentInfo = info;
  m_CameraPosOffset = GCameraUtil::AngleToOffset(info);
  if (!isSmoothMove) return;
  GGameCameraManager* mgr = GetMgr();
  // The new offset is already set, so the move runs from where the camera stands to the new
  // destination.
  m_LerpCameraPos.Start(mgr ? mgr->GetCameraPos() : engine::Vector3::zero(), kChangeInfoTime);
  m_LerpTargetPos.Start(DestTargetPos(), kChangeInfoTime);
}

// Coming closer raises the looked-at point from the target position towards the chest. With
// distances 10 to 20, a current 12 and a step of 3, the distance becomes 15 and t 0.5; a chest at
// height 1.5 over a target at 0 then gives an offset of 0.75. The bounds are sorted because
// std::clamp needs the lower one first, and a zero span takes t as 0, the chest.
void GGameCameraModeStateLookAt::Zoom(float zoomValue) {
  GGameCameraManager* mgr = GetMgr();
  const float minDistance = m_InfoMin.z;
  const float maxDistance = m_InfoMax.z;
  const float distance = std::clamp(m_CurrentInfo.z + m_ZoomSpeed * zoomValue, std::min(minDistance, maxDistance),
                                    std::max(minDistance, maxDistance));
  const float span = maxDistance - minDistance;
  const float t = span != 0 ? std::clamp((distance - minDistance) / span, 0.0f, 1.0f) : 0.0f;
  const engine::Vector3 target = mgr ? mgr->GetTargetPos() : engine::Vector3::zero();
  const engine::Vector3 chest = mgr ? mgr->GetZoomTargetPos() : target;
  const float height = engine::Mathf::Lerp(chest.y, target.y, t);
  m_ZoomOffset.y = height - target.y;
  m_CurrentInfo = {m_CurrentInfo.x, m_CurrentInfo.y, distance};
  m_CameraPosOffset = GCameraUtil::AngleToOffset(m_CurrentInfo);
}
