/*
 * Turns a finger drag into a steering direction for the avatar. The drag callbacks show the stick,
 * move the knob and leave its clamped offset in moveDelta; onUpdate and FixedUpdate each read that
 * field through Direction and hand the result on. The drag end hides the object, and both steps
 * return early while it is hidden, which is what stops the steering.
 */
#include "ui/hud/GUIJoyStick.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "net/GTCPSender.h"
#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

// Rounds to one decimal place, halves to the even digit, on the double value.
float RoundTenth(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0); }

bool InCombatField() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsCombatField(); }

}  // namespace

void GUIJoyStick::onCreate() {
  GUIWndBase::onCreate();
  // Computed once here, so a later change of ClampRadius would leave moveDelta scaled by the old
  // radius.
  posDivision = 1.0f / ClampRadius;
}

void GUIJoyStick::onInitialize() {
  if (!GetComponentInParent<engine::InterfaceRoot>()) {
    GLog::LogUIWarnning("GUIJoyStick: the interface root was not found among the parents of {0}", gameObject()->GetName());
    return;
  }
  GUIWndBase::onInitialize();
}

// Looked up again on each call and not kept, so callers must expect null at any point, even in the
// middle of a drag.
GAvatar* GUIJoyStick::SteeredAvatar() {
  if (!GAvatar::IsCreated()) return nullptr;
  GAvatar* avatar = GAvatar::Get();
  return avatar && avatar->GetPhaseStart() ? avatar : nullptr;
}

bool GUIJoyStick::_onDragStart(engine::GameObject* /*go*/) {
  gameObject()->SetActive(true);
  if (GAvatar* avatar = SteeredAvatar()) {
    avatar->JoyMoveStart();
    if (InCombatField()) GTCPSender::MoveAutoPause();
  }
  transform()->SetPosition(engine::InterfaceCamera::lastWorldPosition());
  return true;
}

bool GUIJoyStick::_onDrag(engine::GameObject* /*go*/, engine::Vector2 /*delta*/) {
  engine::Transform* knob = target.Get();
  if (!isActiveAndEnabled() || !knob) return false;
  knob->SetPosition(engine::InterfaceCamera::lastWorldPosition());
  // The world position is set first so that the finger can be read back in the stick's local
  // units, in which ClampRadius is measured. With radius 100, a local (300, 400) has length 500
  // and shrinks to (60, 80), giving moveDelta (0.6, 0.8).
  engine::Vector3 p = knob->localPosition();
  if (const float length = p.magnitude(); length > ClampRadius) p = p * (ClampRadius / length);
  knob->SetLocalPosition({p.x, p.y, 0.0f});
  moveDelta = {p.x * posDivision, p.y * posDivision};
  return true;
}

bool GUIJoyStick::_onDragEnd(engine::GameObject* /*go*/) {
  if (GAvatar* avatar = SteeredAvatar()) {
    avatar->JoyMoveEnd();
    if (InCombatField()) GTCPSender::MoveAutoResume();
  }
  gameObject()->SetActive(false);
  return true;
}

engine::Vector2 GUIJoyStick::SnapTo(engine::Vector2 v, float snapAngle) {
  const double length = std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y);
  if (length == 0.0) return {0.0f, 0.0f};
  // The angle from straight up, 0 to 180 degrees, compared at 0.0001 degree:
  // a vector built at a boundary angle counts as lying on it.
  double a = std::atan2(std::fabs(static_cast<double>(v.x)), static_cast<double>(v.y)) * 180.0 / 3.14159265358979323846;
  a = std::nearbyint(a * 1e4) / 1e4;
  const double half = snapAngle / 2.0;
  if (a < half) return {0.0f, static_cast<float>(length)};
  if (a > 180.0 - half) return {0.0f, static_cast<float>(-length)};
  // With a step of 20, 30 degrees is 1.5 steps and rounds to 2, while 50 is 2.5 and also rounds to
  // 2, so both give 40.
  const double snapped = std::nearbyint(a / snapAngle) * snapAngle * 3.14159265358979323846 / 180.0;
  const double side = v.x < 0 ? -1.0 : 1.0;
  return {static_cast<float>(side * std::sin(snapped) * length), static_cast<float>(std::cos(snapped) * length)};
}

engine::Vector2 GUIJoyStick::Direction() const {
  const engine::Vector2 n = moveDelta.normalized();
  // A moveDelta of (0.6, 0.8) becomes (-0.6, 0.8), 36.87 degrees from up, and snaps to 40 on the
  // negative side: about (-0.64, 0.77).
  return SnapTo({-RoundTenth(n.x), RoundTenth(n.y)}, kSnapAngle);
}

void GUIJoyStick::onUpdate() {
  if (!isActiveAndEnabled()) return;
  GUIWndBase::onUpdate();
  const engine::Vector2 s = Direction();
  if (s.magnitude() <= 0.0f) return;
  if (GAvatar* avatar = SteeredAvatar()) avatar->JoystickMove(s);
}

void GUIJoyStick::FixedUpdate() {
  if (!isActiveAndEnabled()) return;
  const engine::Vector2 s = Direction();
  if (s.magnitude() <= 0.0f) return;
  if (GAvatar* avatar = SteeredAvatar()) avatar->CheckJoystickMove(s);
}
