/*
 * Takes one piece from the pool and gives it back, with ChangeState deciding what each step does.
 * LoadRes asks the pool, and both the direct and the later answer end in SetItemRes, which moves
 * to Equip and runs the callback. Taking the record off frees the piece at once or, during a load,
 * only marks the record so that the arriving piece is freed.
 */
#include "world/avatar/GAvatarItemInfo.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "world/avatar/GAvatarItemBase.h"
#include "world/avatar/GAvatarItemBody.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/avatar/GAvatarItemPool.h"
#include "world/avatar/GAvatarItemWeapon.h"

GAvatarItemInfo::GAvatarItemInfo(GAvatarItemCtrl* avatarItemCtrl, Type_AvatarEquipPosition equipPos, int32_t itemId)
    : m_AvatarItemCtrl(avatarItemCtrl), m_EquipPos(equipPos), m_ItemId(itemId), m_State(State::Create) {}

void GAvatarItemInfo::LoadRes(bool isAsyncLoad, OnResLoadComplete onResLoadComplete) {
  m_OnResLoadComplete = std::move(onResLoadComplete);
  ChangeState(State::ResLoadReq);
  GAvatarItemPool* pool = GAvatarItemPool::Get();
  if (isAsyncLoad) {
    // The record stays alive until its piece arrives, also when it is taken off meanwhile.
    std::shared_ptr<GAvatarItemInfo> self = shared_from_this();
    // The pool makes no call for an empty path, and the record then stays in ResLoadReq.
    pool->AsyncCreateAvatarItem(m_ItemId, m_EquipPos, m_AvatarItemCtrl,
                                [self](GAvatarItemBase* item) { self->OnAsyncLoadComplete(item); });
    return;
  }
  GAvatarItemBase* item = nullptr;
  switch (m_EquipPos) {
    case Type_AvatarEquipPosition::AvatarWeaponRight: item = pool->CreateWeapon(m_ItemId, true, m_AvatarItemCtrl); break;
    case Type_AvatarEquipPosition::AvatarWeaponLeft: item = pool->CreateWeapon(m_ItemId, false, m_AvatarItemCtrl); break;
    case Type_AvatarEquipPosition::AvatarBody: item = pool->CreateBody(m_ItemId, m_AvatarItemCtrl); break;
    case Type_AvatarEquipPosition::AvatarBooster:
      // There is no basic booster, so id 0 reaches Equip with a null piece.
      if (m_ItemId != 0) item = pool->CreateBooster(m_ItemId, m_AvatarItemCtrl);
      break;
    default: GLog::LogWarning("{0} type is not support!", m_EquipPos); break;
  }
  SetItemRes(item);
}

void GAvatarItemInfo::SetItemRes(GAvatarItemBase* item) {
  m_ItemBase = item;
  ChangeState(State::Equip);
}

void GAvatarItemInfo::OnPlayerCreateResource() {
  if (m_ItemBase) m_ItemBase->AttackItemToBone();
}

void GAvatarItemInfo::SetPrefabActive(bool isActive) {
  m_IsActivePrefab = isActive;
  if (m_ItemBase) m_ItemBase->gameObject()->SetActive(isActive);
}

void GAvatarItemInfo::ChangeState(State newState) {
  const State previous = m_State;
  m_State = newState;
  switch (newState) {
    case State::Destroy: Clear(); return;
    case State::UnEquip:
      // During a load, Clear would set None and lose the UnEquip mark; the arriving piece would
      // then be kept instead of freed.
      if (previous != State::ResLoadReq) Clear();
      return;
    case State::Equip:
      if (previous == State::UnEquip) {
        Clear();
      } else if (m_OnResLoadComplete) {
        // Run from a copy, because the callback may take this record off, and Clear empties the
        // member.
        OnResLoadComplete callback = m_OnResLoadComplete;
        callback(this);
      }
      return;
    default: return;
  }
}

void GAvatarItemInfo::Clear() {
  m_AvatarItemCtrl = nullptr;
  m_OnResLoadComplete = nullptr;
  m_State = State::None;
  if (!m_ItemBase) return;
  GAvatarItemBase* item = m_ItemBase;
  // Forgotten before it is freed, so a second Clear cannot give the piece back twice.
  m_ItemBase = nullptr;
  GAvatarItemPool::Get()->FreeItem(item);
}
