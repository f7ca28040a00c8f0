#include "world/players/states/GPlayerStateEmotion.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "world/players/GPlayer.h"

void GPlayerStateEmotion::OnBegin(const std::any& customData) {
  GPlayer* player = GetPlayer();
  const auto* data = std::any_cast<Data>(&customData);
  if (!data) {
    GLog::LogWarning("Emotion data is not (name, camera, loop). {0}", player->GetDevName());
    ReportBegin();
    player->Stand();
    return;
  }
  bool isLoop = false;
  std::tie(m_EmotionAnimName, m_IsUseCameraAni, isLoop) = *data;
  ChangeMotion(m_EmotionAnimName, isLoop, [this](bool /*isSkip*/) {
    if (GSeams::GameCamera().IsCameraAnimationMode() && m_AnimationCameraInfo) EndCamera();
    GetPlayer()->Stand();
  });
  if (m_IsUseCameraAni) {
    EndCamera();
    m_AnimationCameraInfo =
        GSeams::GameCamera().StartCameraAnimation(player, player->GetSocketObj(Type_Socket::AnimCamera));
  }
  ReportBegin();
}

void GPlayerStateEmotion::EndCamera() {
  if (m_AnimationCameraInfo) GSeams::GameCamera().EndCameraAnimation(m_AnimationCameraInfo);
  m_AnimationCameraInfo.reset();
}

void GPlayerStateEmotion::OnEnd() {
  if (GSeams::GameCamera().IsCameraAnimationMode() && m_AnimationCameraInfo) EndCamera();
  ReportEnd();
}
