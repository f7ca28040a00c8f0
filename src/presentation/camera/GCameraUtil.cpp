/*
 * The three conversions share one path: GameScreenPoint projects through the game camera, then
 * ToInterface maps the screen point into the interface. They differ in the depth they use and in
 * whether an offset is added between the two steps. PublishLightDirection stands apart and writes
 * a global shader value.
 */
#include "presentation/camera/GCameraUtil.h"

#include "engine/Camera.h"
#include "engine/render/Shader.h"
#include "presentation/GPresentationWindows.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/avatar/GAvatar.h"

engine::Vector3 GCameraUtil::AngleToOffset(const engine::Vector3& info) {
  // Turning keeps the length, so the magnitude of the result is the info's distance; the shake
  // scaling in GGameCameraManager relies on this.
  return engine::Quaternion::Euler(info.x, info.y, 0) * engine::Vector3{0, 0, -info.z};
}

bool GCameraUtil::GameScreenPoint(const engine::Vector3& worldPos, engine::Vector3& screen) {
  // On false `screen` is left untouched, so callers must test the result first.
  if (!GAvatar::IsCreated() || !GGameCameraManager::IsSafe()) return false;
  engine::Camera* camera = GGameCameraManager::Get()->GetCamera();
  if (!camera) return false;
  screen = camera->WorldToScreenPoint(worldPos);
  return true;
}

engine::Vector3 GCameraUtil::ToInterface(const engine::Vector3& screen) {
  return GPresentationWindows::Get().InterfacePointOfScreen(screen);
}

engine::Vector3 GCameraUtil::GameWorldToHudWorld(const engine::Vector3& worldPos, const engine::Vector3& Offset,
                                                 float screenZ) {
  engine::Vector3 s;
  if (!GameScreenPoint(worldPos, s)) return engine::Vector3::zero();
  // The offset is added after projection and so counts in screen units; its z adds to `screenZ`.
  return ToInterface(engine::Vector3{s.x, s.y, screenZ} + Offset);
}

engine::Vector3 GCameraUtil::GameWorldToHudWorld_DoNotInitZValue(const engine::Vector3& worldPos,
                                                                 const engine::Vector3& Offset) {
  engine::Vector3 s;
  if (!GameScreenPoint(worldPos, s)) return engine::Vector3::zero();
  return ToInterface(s + Offset);
}

engine::Vector3 GCameraUtil::WorldToScreenPos(const engine::Vector3& worldPos) {
  engine::Vector3 s;
  if (!GameScreenPoint(worldPos, s)) return engine::Vector3::zero();
  return ToInterface(s);
}

void GCameraUtil::PublishLightDirection(const engine::Quaternion& cameraRotation,
                                        const engine::Vector3& characterLightDirection) {
  engine::Quaternion rotation = cameraRotation;
  // With the camera's rotation on the left, the environment's direction is taken relative to the
  // camera and turns with it.
  if (characterLightDirection != engine::Vector3::zero())
    rotation = rotation * engine::Quaternion::LookRotation(characterLightDirection, engine::Vector3::up());
  const engine::Vector3 dir = rotation * engine::Vector3::forward();
  engine::Shader::SetGlobalVector("GLightDirection", {dir.x, dir.y, dir.z, 0});
}
