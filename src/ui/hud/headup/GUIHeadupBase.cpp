/*
 * Places a head-up over a character and decides whether it is seen. Create binds the owner, its
 * offset controller and the widgets; Resize and RideBooster each write their own layer of that
 * controller; SetPos then follows the resulting point. SetPos also switches the object on and off
 * by distance to the avatar, so it must go on being called while the head-up is hidden.
 */
#include "ui/hud/headup/GUIHeadupBase.h"

#include <algorithm>
#include <cmath>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/camera/GCameraUtil.h"
#include "presentation/effects/GHeadupOffsetCtrl.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GCharacter.h"

// Fades out close to the camera: depth 6 or less gives 0, 6.5 gives 0.4, and 7.25 or more gives 1.
float GUIHeadupBase::AlphaAt(float z) { return std::min(1.0f, std::max(0.0f, z - 6.0f) * 0.8f); }

void GUIHeadupBase::onCreate() {
  GUIWndBase::onCreate();
  m_Transform.Reset(transform());
  engine::Widget* root = gameObject()->GetComponent<engine::Widget>();
  // Arrange fades the whole head-up through this widget, so one is added when the object has none.
  m_RootWidget.Reset(root ? root : gameObject()->AddComponent<engine::Widget>());
}

void GUIHeadupBase::Create(GCharacter* Owner) {
  m_OwnerChar.Reset(Owner);
  CheckObject();
  m_ObjectId = Owner ? Owner->GetObjectID() : 0;
  m_OffsetCtrl.Reset(Owner ? GHeadupOffsetCtrl::Of(Owner->GetSocketObj(Type_Socket::HeadMarkPosition)) : nullptr);
  m_UIOutputObject.Reset(m_OffsetCtrl ? m_OffsetCtrl->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI) : nullptr);
  engine::GameObject* root = Owner ? Owner->GetSocketObj(Type_Socket::Root) : nullptr;
  // Prefers the Root socket for the depth measurement and falls back to the owner's own transform.
  m_CharTransform.Reset(root ? root->transform() : (Owner ? Owner->transform() : nullptr));
  // Rebuilt at each binding, since a widget's place in this list decides its depth in Arrange.
  m_arrWidget.clear();
  for (engine::Widget* w : gameObject()->GetComponentsInChildren<engine::Widget>(true)) m_arrWidget.emplace_back(w);
  // A null owner, or one inactive in the scene, leaves the head-up hidden.
  gameObject()->SetActive(Owner && Owner->gameObject()->activeInHierarchy());
}

void GUIHeadupBase::Resize() {
  engine::GameObject* root = m_Root.Get();
  if (!root) return;
  engine::Transform* r = root->transform();
  // A scale of 0 is taken as 1 to avoid dividing by zero.
  const float scaleY = r->localScale().y != 0 ? r->localScale().y : 1.0f;
  // Turns the measured height into the root's local units: a height of 30 at scale 0.5 gives 60.
  // The offset layer below gets it multiplied by the world scale.
  const float h = engine::Widget::CalculateRelativeBounds(transform(), transform(), true).size().y / scaleY;
  r->SetLocalPosition(engine::Vector3(0, h, 0));
  if (GHeadupOffsetCtrl* ctrl = m_OffsetCtrl.Get())
    ctrl->SetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI, engine::Vector3(0, h * r->lossyScale().y, 0));
}

void GUIHeadupBase::RideBooster(bool bRide) {
  if (GHeadupOffsetCtrl* ctrl = m_OffsetCtrl.Get())
    ctrl->SetOffsetPos(eHeadupOffsetLayer::Layer_RideBooster,
                       bRide ? engine::Vector3(0, kBoosterRaise, 0) : engine::Vector3::zero());
}

void GUIHeadupBase::SetPos() {
  // Asks for the output point again when it is missing, as long as the controller still exists.
  if (!m_UIOutputObject && m_OffsetCtrl)
    m_UIOutputObject.Reset(m_OffsetCtrl->GetOffsetPos(eHeadupOffsetLayer::Layer_HeadupUI));
  engine::Transform* out = m_UIOutputObject.Get();
  if (!out) {
    GLog::LogUIWarnning("UIOutputObject is Null");
    return;
  }
  const engine::Vector3 at = out->position();
  // Without the own avatar nobody is near: hidden.
  const bool near = GAvatar::IsCreated() &&
                    (GAvatar::Get()->transform()->position() - at).sqrMagnitude() < kVisibleDistanceSq;
  engine::GameObject* self = gameObject();
  // Switches only on a change, so SetActive is not called at every update.
  if (self->activeSelf() != near) self->SetActive(near);
  if (!near) return;
  const engine::Transform* owner = m_CharTransform.Get();
  // Depth is measured at the character's root and not at the raised head-up point, which is only
  // the fallback.
  const float z = GCameraUtil::WorldToScreenPos(owner ? owner->position() : at).z;
  engine::Transform* t = transform();
  t->SetPosition(at);
  const engine::Vector3 s = out->lossyScale();
  // Each axis is kept at 1 or more: 0.5 becomes 1, while 1.4 stays.
  t->SetLocalScale(engine::Vector3(std::max(1.0f, s.x), std::max(1.0f, s.y), std::max(1.0f, s.z)));
  Arrange(z);
}

void GUIHeadupBase::Arrange(float z) {
  // Nearer characters get higher depths: at z 7.25 the first widgets get -725 and -724, at z 7
  // they get -700 and -699. Adding the index keeps the order within one head-up.
  const int base = static_cast<int>(std::trunc(z * 100.0f));
  for (size_t i = 0; i < m_arrWidget.size(); ++i)
    if (engine::Widget* w = m_arrWidget[i].Get()) w->SetDepth(static_cast<int>(i) - base);
  if (engine::Widget* root = m_RootWidget.Get()) root->SetAlpha(AlphaAt(z));
}
