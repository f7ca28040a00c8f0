/*
 * Runs the booster as an equipment piece with its own animation and states. The base class handles
 * the table row and the wearer; this code adds the animation names of each request and updates the
 * animation before the state machine. ChangeMotion turns a motion into a named clip and hands it
 * to the animation control.
 */
#include "world/avatar/GAvatarItemBooster.h"

#include "engine/Time.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/objects/GObject.h"

bool GAvatarItemBooster::Create(int32_t itemId, Type_AvatarEquipPosition pos) {
  GAvatarItemBase::Create(itemId, pos);
  m_AnimCtrl.Init(m_Animation.Get());
  m_StateCtrl.Init(this);
  return true;
}

void GAvatarItemBooster::ApplyRequest(int32_t itemId, Type_AvatarEquipPosition pos) {
  GAvatarItemBase::ApplyRequest(itemId, pos);
  // An id without a table row takes the names of id 0, so the base call, which sets the row, comes
  // first.
  m_AnimName.Init(m_TableItem ? itemId : 0);
}

void GAvatarItemBooster::Destroy() {
  m_StateCtrl.Clear();
  m_AnimCtrl.Destroy();
  GAvatarItemBase::Destroy();
}

void GAvatarItemBooster::OnAllocItem(GAvatarItemCtrl* owner) {
  GAvatarItemBase::OnAllocItem(owner);
  GObject* wearer = owner ? owner->GetOwnerObj() : nullptr;
  if (wearer && (wearer->IsLobbyPlayer() || wearer->IsUI3dPlayer())) IdleUI();
}

void GAvatarItemBooster::OnFreeItem() {
  GAvatarItemBase::OnFreeItem();
  DeSpawn();
}

void GAvatarItemBooster::Update() {
  m_AnimCtrl.Update(engine::Time::deltaTime());
  m_StateCtrl.Update();
}

void GAvatarItemBooster::IdleUI() {
  // Asking again while already idling does not restart the state.
  if (!m_StateCtrl.IsEqualState(eBoosterState::IdleUI)) m_StateCtrl.Change(eBoosterState::IdleUI);
}

bool GAvatarItemBooster::ChangeMotion(GBoosterAnimName::eAnim anim, bool isLoop,
                                      GAnimPlayInfo::OnAnimationEnd onAnimationEnd) {
  GAnimPlayInfo info(m_AnimName.GetAnimName(anim), isLoop, std::move(onAnimationEnd));
  info.m_FadeTime = 0.25f;
  info.m_IsEssential = true;
  info.m_AnimSpeedRate = 1.0f;
  return m_AnimCtrl.ChangeAnimation(info);
}
