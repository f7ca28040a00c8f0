/*
 * Turns touch events into picks and passes the nearest hit to a bound callback. Each on... entry
 * point runs PickProcess, which casts a ray from the game camera and fills the shared hit list,
 * and calls its underscore counterpart only if something was hit. Derived types change the
 * behaviour by overriding those counterparts and by setting the shared layer mask when they begin.
 */
#include "world/touch/GTouchType.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/InterfaceInput.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"

void GTouchType::OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
                         OnToolTip toolTip) {
  GWorldWindows::Get().SetFieldTouch(this);
  m_CallDragStart = std::move(dragStart);
  m_CallDrag = std::move(drag);
  m_CallDragEnd = std::move(dragEnd);
  m_CallClick = std::move(click);
  m_CallPress = std::move(press);
  m_CallToolTip = std::move(toolTip);
  // Set at each begin, so an earlier switch-off does not carry over to the next begin.
  Active = true;
}

void GTouchType::Withdraw() {
  GWorldWindows& windows = GWorldWindows::Get();
  // Another type may have registered since; its registration must stay.
  if (windows.FieldTouch() == this) windows.SetFieldTouch(nullptr);
}

void GTouchType::OnEnd() {
  s_listPickedObject.clear();
  Withdraw();
  m_CallDragStart = nullptr;
  m_CallDrag = nullptr;
  m_CallDragEnd = nullptr;
  m_CallClick = nullptr;
  m_CallPress = nullptr;
  m_CallToolTip = nullptr;
}

void GTouchType::SetPickableLayers(std::initializer_list<std::string_view> layers) {
  // The mask is static, so the type that set it last decides what any type picks; a derived type
  // has to set it at each begin.
  s_PickableLayers3D = engine::LayerMask::GetMask(layers);
}

engine::GameObject* GTouchType::HitObject(const engine::RaycastHit& hit) {
  engine::Collider* collider = hit.collider.Get();
  return collider ? collider->gameObject() : nullptr;
}

// A missing scene object counts as layer 0. With two hits at distance 5 on layers 8 and 10, the
// one on layer 8 comes first; at distances 5 and 4 the nearer wins whatever its layer.
bool GTouchType::PickOrder(const engine::RaycastHit& a, const engine::RaycastHit& b) {
  if (a.collider.Get() == b.collider.Get()) return false;
  if (a.distance != b.distance) return a.distance < b.distance;
  engine::GameObject* ga = HitObject(a);
  engine::GameObject* gb = HitObject(b);
  return (ga ? ga->layer() : 0) < (gb ? gb->layer() : 0);
}

bool GTouchType::PickProcess() {
  // Emptied before the checks, so a failed pick leaves no hits of an earlier touch behind.
  s_listPickedObject.clear();
  const engine::InterfaceTouch* touch = engine::InterfaceCamera::currentTouch();
  if (!touch || !Active) return false;
  engine::Camera* camera = GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetCamera() : nullptr;
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(touch->position.x, touch->position.y, 0));
  // The ray reaches as far as the camera draws.
  return PickRay(ray, camera->farClipPlane);
}

bool GTouchType::PickRay(const engine::Ray& ray, float maxDistance) {
  s_listPickedObject = engine::Physics::RaycastAll(ray, maxDistance, s_PickableLayers3D);
  if (s_listPickedObject.empty()) return false;
  // A stable sort keeps hits that tie in both distance and layer in the order the raycast gave
  // them.
  std::stable_sort(s_listPickedObject.begin(), s_listPickedObject.end(), PickOrder);
  return true;
}

// Relies on PickRay having sorted the list, so the first accepted hit is the nearest. With the
// avatar at distance 3 and the ground at 7, it gives the avatar, or the ground when the avatar is
// excluded.
bool GTouchType::GetNearestObj(engine::RaycastHit& hitObj, bool excludeAvatar) const {
  // On failure the caller gets the default hit, not whatever it passed in.
  hitObj = s_DefaultRaycastHit;
  for (const engine::RaycastHit& hit : s_listPickedObject) {
    if (excludeAvatar && GAvatar::IsCreated() && GAvatar::Get()->IsMe(HitObject(hit))) continue;
    hitObj = hit;
    return true;
  }
  return false;
}

void GTouchType::CallNearest(const OnDragStart& callback) {
  // Calling an empty std::function would throw, and callbacks are optional.
  if (!callback) return;
  engine::RaycastHit hit;
  if (GetNearestObj(hit, false)) callback(HitObject(hit), hit.point);
}

void GTouchType::_OnDragStart() { CallNearest(m_CallDragStart); }
void GTouchType::_OnDrag() { CallNearest(m_CallDrag); }
void GTouchType::_OnDragEnd() { CallNearest(m_CallDragEnd); }
void GTouchType::_OnClick() { CallNearest(m_CallClick); }
void GTouchType::_OnToolTip() { CallNearest(m_CallToolTip); }

// Works like CallNearest, but apart from it because this callback also takes the pressed flag.
void GTouchType::_OnPress(bool bPress) {
  if (!m_CallPress) return;
  engine::RaycastHit hit;
  if (GetNearestObj(hit, false)) m_CallPress(bPress, HitObject(hit), hit.point);
}

void GTouchType::onDragStart() {
  if (PickProcess()) _OnDragStart();
}
void GTouchType::onDrag() {
  if (PickProcess()) _OnDrag();
}
void GTouchType::onDragEnd() {
  // Picks afresh where the touch is now, so the object reported may differ from the one the drag
  // started on.
  if (PickProcess()) _OnDragEnd();
}
void GTouchType::onClick() {
  if (PickProcess()) _OnClick();
}
void GTouchType::onPress(bool bPress) {
  if (PickProcess()) _OnPress(bPress);
}
void GTouchType::onToolTip() {
  if (PickProcess()) _OnToolTip();
}
