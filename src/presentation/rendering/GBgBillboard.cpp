/*
 * Copies the camera's yaw plus 180 degrees onto the object, keeping the pitch and roll that Start
 * read.
 */
#include "presentation/rendering/GBgBillboard.h"

#include "core/GSeams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "startup/GMainModeMgr.h"
#include "presentation/camera/GGameCameraManager.h"

void GBgBillboard::Start() { rotate = transform()->eulerAngles(); }

void GBgBillboard::Update() {
  GMainModeMgr* modes = GMainModeMgr::GetIfSafe();
  if (!modes || !modes->IsGameMode()) {
    UpdateRotateY();
    return;
  }
  // Nothing in this class clears the flag, so the object keeps its yaw after this one turn until
  // game mode ends.
  if (m_IsApplyRotateY || (GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsChangeMode())) return;
  UpdateRotateY();
  m_IsApplyRotateY = true;
}

void GBgBillboard::UpdateRotateY() {
  engine::Camera* camera = GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetCamera() : nullptr;
  if (!camera) return;
  // A camera yaw of 30 gives 210.
  rotate.y = camera->transform()->eulerAngles().y + 180;
  transform()->SetEulerAngles(rotate);
}
