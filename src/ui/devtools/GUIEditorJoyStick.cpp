/*
 * Turns a drag into movement of the avatar. The drag handlers place the stick and its thumb and
 * store the thumb's offset in moveDelta; onUpdate reads that value each frame, so the avatar keeps
 * moving while the finger rests. StickMove and SnapTo do the arithmetic between the two and hold
 * no state.
 */
#include "ui/devtools/GUIEditorJoyStick.h"

#include <cmath>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceRoot.h"
#include "world/avatar/GAvatar.h"

using engine::Vector2;
using engine::Vector3;

void GUIEditorJoyStick::onCreate() {
  // Derived from the radius so that OnDrag can multiply instead of divide: a radius of 100 gives
  // 0.01.
  posDivision = 1.0f / ClampRadius;
  GUIWndBase::onCreate();
}

void GUIEditorJoyStick::onInitialize() {
  auto* root = GetComponentInParent<engine::InterfaceRoot>();
  if (!root) {
    GLog::LogUIWarnning("UIRoot Not Found!!");
    return;
  }
  vScreenSize = {root->designWidth() * 0.5f, static_cast<float>(root->activeHeight()) * 0.5f, 0};
}

Vector2 GUIEditorJoyStick::SnapTo(const Vector2& v, float snapAngle) {
  const Vector3 v3(v.x, v.y, 0);
  const float length = v3.magnitude();
  const float a = Vector3::Angle(v3, Vector3::up());
  // Directions close to straight up or down are answered directly, as the cross product below
  // shrinks to nothing there and gives no axis to turn about.
  if (a < snapAngle / 2) return {0, length};
  if (a > 180 - snapAngle / 2) return {0, -length};
  const float k = engine::Mathf::Round(a / snapAngle);
  // Turns the vector by what it lacks to the nearest multiple. With a step of 20, a vector 47
  // degrees from up has k = 2 and is turned by -7 degrees, to 40, on its own side of the vertical.
  const Vector3 turned = engine::Quaternion::AngleAxis(k * snapAngle - a, Vector3::Cross(Vector3::up(), v3)) * v3;
  return {turned.x, turned.y};
}

Vector2 GUIEditorJoyStick::StickMove(const Vector2& moveDelta) {
  // Normalising drops how far the thumb is pushed, so only its direction counts. An offset of
  // (0.3, 0.4) becomes (0.6, 0.8), then (-0.6, 0.8) with x mirrored, and snaps from about 37 to 40
  // degrees.
  Vector2 d = moveDelta.normalized();
  // One decimal, halves to even.
  auto round1 = [](float x) { return engine::Mathf::Round(x * 10) / 10; };
  d.x = -round1(d.x);
  d.y = round1(d.y);
  return SnapTo(d, 20);
}

void GUIEditorJoyStick::onUpdate() {
  GUIWndBase::onUpdate();
  const Vector2 d = StickMove(moveDelta);
  if (GAvatar::IsCreated() && (d.x != 0 || d.y != 0)) GAvatar::Get()->EditorJoystickMove(d);
}

bool GUIEditorJoyStick::OnDragStart(engine::GameObject*) {
  gameObject()->SetActive(true);
  if (GAvatar::IsCreated()) GAvatar::Get()->EditorJoyMoveStart();
  // The stick is moved to the touch, so the drag is measured from where the finger came down.
  transform()->SetPosition(engine::InterfaceCamera::lastWorldPosition());
  return true;
}

bool GUIEditorJoyStick::OnDrag(engine::GameObject*, Vector2) {
  engine::Transform* thumb = target.Get();
  if (!enabled() || !gameObject()->activeInHierarchy() || !thumb) return true;
  thumb->SetPosition(engine::InterfaceCamera::lastWorldPosition());
  Vector3 local = thumb->localPosition();
  local.z = 0;
  // Beyond the radius the thumb stays on the rim in the same direction: with a radius of 100,
  // (120, 160) becomes (60, 80) and moveDelta (0.6, 0.8).
  if (local.magnitude() > ClampRadius) local = local.normalized() * ClampRadius;
  thumb->SetLocalPosition(local);
  moveDelta = {local.x * posDivision, local.y * posDivision};
  return true;
}

bool GUIEditorJoyStick::OnDragEnd(engine::GameObject*) {
  if (GAvatar::IsCreated()) GAvatar::Get()->JoyMoveEnd();
  gameObject()->SetActive(false);
  return true;
}
