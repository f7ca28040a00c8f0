/*
 * Hands the lobby camera's rotation and the environment's character light direction to the shared
 * camera helper, reading both references anew on each call.
 */
#include "presentation/camera/GLobbyCameraManager.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/rendering/GEnvironmentSetting.h"

void GLobbyCameraManager::Assign_LobbyLightDirection() {
  engine::Camera* camera = lobbyCam.Get();
  GEnvironmentSetting* environment = envSetting.Get();
  if (!camera || !environment) return;
  GCameraUtil::PublishLightDirection(camera->transform()->rotation(), environment->GCharacterLightDirection);
}
