#include "world/players/states/GPlayerStateGameResultEnd.h"

#include "core/GSeams.h"
#include "world/players/GPlayer.h"

void GPlayerStateGameResultEnd::OnBegin(const std::any& customData) {
  ReportBegin();
  m_AnimationCameraInfo.reset();
  if (const auto* info = std::any_cast<std::shared_ptr<GGameCameraModeInfo>>(&customData)) m_AnimationCameraInfo = *info;
}

void GPlayerStateGameResultEnd::OnEnd() {
  if (GetPlayer()->IsAvatar()) {
    if (m_AnimationCameraInfo) GSeams::GameCamera().EndCameraAnimation(m_AnimationCameraInfo);
    m_AnimationCameraInfo.reset();
  }
  ReportEnd();
}
