/*
 * Takes over the camera handle passed as the change's data in OnBegin and holds it until OnEnd
 * gives it back to the camera manager.
 */
#include "world/players/states/GPlayerStateGameResultEnd.h"

#include "world/players/GPlayer.h"
#include "presentation/camera/GGameCameraManager.h"

void GPlayerStateGameResultEnd::OnBegin(const std::any& customData) {
  ReportBegin();
  m_AnimationCameraInfo.reset();
  // The cast matches only this exact shared_ptr type; other data leaves the handle empty.
  if (const auto* info = std::any_cast<std::shared_ptr<GGameCameraModeInfo>>(&customData)) m_AnimationCameraInfo = *info;
}

void GPlayerStateGameResultEnd::OnEnd() {
  if (GetPlayer()->IsAvatar()) {
    if (m_AnimationCameraInfo && GGameCameraManager::IsSafe())
      GGameCameraManager::Get()->EndCameraAnimation(m_AnimationCameraInfo);
    m_AnimationCameraInfo.reset();
  }
  ReportEnd();
}
