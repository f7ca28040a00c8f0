/*
 * Each Update finds the path point nearest to the base target and stores it for GetCameraPos;
 * without a path the stored point stays as it was.
 */
#include "presentation/camera/GGameCameraModeStatePathCamera.h"

#include "presentation/camera/GGameCameraModeInfo.h"

void GGameCameraModeStatePathCamera::OnBegin(const std::any& customData) {
  if (const auto* data = std::any_cast<GGameCameraPathData>(&customData)) {
    m_CameraPath = data->m_Path;
    m_LookatOffset = data->m_LookatOffset;
  } else {
    m_LookatOffset = engine::Vector3::zero();
  }
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStatePathCamera::Update() {
  engine::CameraPath* path = m_CameraPath.Get();
  if (!path) return;
  // The base version is called by name because this class's own GetTargetPos adds the look-at
  // offset, which would shift the point being searched from.
  m_LastCameraPercent = path->GetNearestPathPercent(GGameCameraModeStateBase::GetTargetPos());
  m_NearestPos = path->GetPathPosition(m_LastCameraPercent);
}
