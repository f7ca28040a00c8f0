/*
 * Places the camera around a main socket object, at angles that turn toward the direction from it
 * to a second object. OnBegin resolves both sockets and the distance. Update steers the angles and
 * then calls UpdateCameraPos, which derives the position from them; GetCameraPos only returns that
 * stored result.
 */
#include "presentation/camera/GGameCameraModeStateWatching.h"

#include <algorithm>

#include "core/GLog.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/WatchCameraInfo.h"
#include "world/objects/GObject.h"

namespace {
// fmod keeps the sign of its argument, so a negative remainder is moved up by one turn: -30
// becomes 330, while 725 becomes 5.
float To360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void GGameCameraModeStateWatching::OnBegin(const std::any& customData) {
  if (const auto* info = std::any_cast<WatchCameraInfo>(&customData)) {
    if (GObject* target = info->TargetObj.Get())
      m_LookAtTarget.Reset(target->GetSocketObj(info->TargetSocket));
    else
      GLog::LogWarning("Watching Camera Target is null");
    m_AngleSpeed = info->CameraAngleSpeed;
    m_CameraAngle.z = info->CameraDistance;
    GGameCameraManager* mgr = GetMgr();
    GObject* main = mgr ? mgr->GetTargetObj() : nullptr;
    if (!main)
      GLog::LogWarning("Camera Target is null");
    else
      m_MainTarget.Reset(main->GetSocketObj(info->SourceSocket));
  }
  // Gives a position before the first Update, from the distance just set and whatever angles are
  // still held.
  UpdateCameraPos();
  GGameCameraModeStateBase::OnBegin(customData);
}

void GGameCameraModeStateWatching::Update() {
  engine::GameObject* look = m_LookAtTarget.Get();
  engine::GameObject* main = m_MainTarget.Get();
  if (!look || !main) return;
  const engine::Vector3 dir = (look->transform()->position() - main->transform()->position()).normalized();
  const engine::Vector3 euler = engine::Quaternion::LookRotation(dir).eulerAngles();
  const float ex = To360(euler.x);
  const float ey = To360(euler.y);
  // The pitch and yaw gaps are measured together, in degrees. Each step covers only a share of the
  // gap (at a speed of 0.1, 10 degrees become 9, then 8.1), so the last 0.1 is closed by a snap.
  if (engine::Vector3::Distance({m_CameraAngle.x, m_CameraAngle.y, 0}, {ex, ey, 0}) > 0.1f) {
    m_CameraAngle.x = engine::Mathf::LerpAngle(m_CameraAngle.x, ex, m_AngleSpeed);
    m_CameraAngle.y = engine::Mathf::LerpAngle(m_CameraAngle.y, ey, m_AngleSpeed);
  } else {
    m_CameraAngle.x = ex;
    m_CameraAngle.y = ey;
  }
  UpdateCameraPos();
}

void GGameCameraModeStateWatching::UpdateCameraPos() {
  engine::GameObject* main = m_MainTarget.Get();
  if (!main) return;  // the last position stays
  const engine::Vector3 mainPos = main->transform()->position();
  m_LastMainPos = mainPos;
  engine::Vector3 offset = GCameraUtil::AngleToOffset(m_CameraAngle);
  GGameCameraManager* mgr = GetMgr();
  GObject* owner = mgr ? mgr->GetTargetObj() : nullptr;
  // With the socket at height 1.5 and the owner at 0, an offset of -4 is raised to -1.5, which
  // puts the camera level with the owner. Only y changes, so the camera then stands closer than
  // the set distance.
  if (offset.y < 0 && owner) offset.y = std::max(offset.y, owner->GetPos().y - mainPos.y);
  m_CameraPos = mainPos + offset;
}

engine::Vector3 GGameCameraModeStateWatching::GetTargetPos() {
  if (engine::GameObject* main = m_MainTarget.Get()) return main->transform()->position();
  // Once the main object is gone, the view keeps aiming at the place where UpdateCameraPos last
  // saw it.
  return m_LastMainPos;
}
