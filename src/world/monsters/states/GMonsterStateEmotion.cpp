/*
 * Plays a named emotion clip, with a camera animation if asked, and returns the monster to Stand.
 * OnBegin keeps the camera handle that OnEnd uses to stop the camera.
 */
#include "world/monsters/states/GMonsterStateEmotion.h"

#include "world/monsters/GMonster.h"
#include "presentation/camera/GGameCameraManager.h"

void GMonsterStateEmotion::OnBegin(const std::any& customData) {
  GMonster* monster = GetMonster();
  bool isLoop = false;
  // Reset first, so that missing data does not replay the previous emotion's values.
  m_EmotionAnimName.clear();
  m_IsUseCameraAni = false;
  if (const auto* d = std::any_cast<Data>(&customData)) std::tie(m_EmotionAnimName, m_IsUseCameraAni, isLoop) = *d;
  ChangeMotion(m_EmotionAnimName, isLoop, [this](bool /*isSkip*/) { GetMonster()->Stand(); });
  if (m_IsUseCameraAni && GGameCameraManager::IsSafe())
    m_CameraAni = GGameCameraManager::Get()->StartCameraAnimation(monster, monster->GetSocketObj(Type_Socket::AnimCamera));
  ReportBegin();
}

void GMonsterStateEmotion::OnEnd() {
  // Moving the handle out empties the member, so the same camera animation is not ended twice.
  if (GGameCameraModeHandle handle = std::move(m_CameraAni); handle && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->EndCameraAnimation(handle);
  ReportEnd();
}
