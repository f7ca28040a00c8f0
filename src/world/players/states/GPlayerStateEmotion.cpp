/*
 * Plays a named emotion and looks after the camera animation that can go with it. The camera
 * handle is kept from OnBegin until the clip's callback or OnEnd releases it, whichever comes
 * first.
 */
#include "world/players/states/GPlayerStateEmotion.h"

#include "core/GLog.h"
#include "world/players/GPlayer.h"
#include "presentation/camera/GGameCameraManager.h"

namespace {
bool IsCameraAnimationMode() {
  return GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsCameraAnimationMode();
}
}  // namespace

void GPlayerStateEmotion::OnBegin(const std::any& customData) {
  GPlayer* player = GetPlayer();
  // The pointer form of any_cast gives null on a mismatch instead of throwing; the type must be
  // exactly Data.
  const auto* data = std::any_cast<Data>(&customData);
  if (!data) {
    GLog::LogWarning("Emotion data is not (name, camera, loop). {0}", player->GetDevName());
    // The begin is reported before Stand asks for the next state.
    ReportBegin();
    player->Stand();
    return;
  }
  bool isLoop = false;
  std::tie(m_EmotionAnimName, m_IsUseCameraAni, isLoop) = *data;
  // Unlike StandWhenEnded, this calls Stand even when the clip was cut off.
  ChangeMotion(m_EmotionAnimName, isLoop, [this](bool /*isSkip*/) {
    if (IsCameraAnimationMode() && m_AnimationCameraInfo) EndCamera();
    GetPlayer()->Stand();
  });
  if (m_IsUseCameraAni) {
    // Releases a handle still held from an earlier emotion before it is overwritten.
    EndCamera();
    if (GGameCameraManager::IsSafe())
      m_AnimationCameraInfo =
          GGameCameraManager::Get()->StartCameraAnimation(player, player->GetSocketObj(Type_Socket::AnimCamera));
  }
  ReportBegin();
}

void GPlayerStateEmotion::EndCamera() {
  if (m_AnimationCameraInfo && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->EndCameraAnimation(m_AnimationCameraInfo);
  // Dropped even without a camera manager, so a second call does nothing.
  m_AnimationCameraInfo.reset();
}

void GPlayerStateEmotion::OnEnd() {
  if (IsCameraAnimationMode() && m_AnimationCameraInfo) EndCamera();
  ReportEnd();
}
