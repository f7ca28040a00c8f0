/*
 * Keeps one record per equipment position and swaps it when the player's data names another id.
 * ChangeItem takes the old record off, stores the new one and starts its load; the finished load
 * comes back through OnAvatarItemLoadComplete, which tells the wearer. OnPlayerCreateResource
 * builds the bone map from the wearer's model and then attaches the loaded pieces. A position can
 * be never set, set with a record, or set and emptied, and IsEqualItem treats the three
 * differently.
 */
#include "world/avatar/GAvatarItemCtrl.h"

#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/avatar/GAvatarItemInfo.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GObjectResProxy.h"

GAvatarItemCtrl::GAvatarItemCtrl() = default;
GAvatarItemCtrl::~GAvatarItemCtrl() = default;

bool GAvatarItemCtrl::Create(GObject* ownerObj) {
  m_OwnerObj = ownerObj;
  return true;
}

void GAvatarItemCtrl::Destroy() {
  OnFreeItem();
  m_SkinHelper.Destroy();
  m_ItemList.clear();
  m_OwnerObj = nullptr;
}

void GAvatarItemCtrl::OnFreeItem() {
  for (int32_t p = 1; p < static_cast<int32_t>(Type_AvatarEquipPosition::Max); ++p)
    UnEquipItem(static_cast<Type_AvatarEquipPosition>(p));
  // An emptied entry still counts as id 0 in IsEqualItem. Dropping the entries makes the positions
  // unset again, so that the next ChangeItem with id 0 loads the basic piece.
  m_ItemList.clear();
}

void GAvatarItemCtrl::OnChangePlayerData(const GPlayerData& playerData) {
  ChangeItem(Type_AvatarEquipPosition::AvatarBody, playerData.AvatarArmor, true);
  ChangeItem(Type_AvatarEquipPosition::AvatarWeaponRight, playerData.AvatarWeapon, true);
  ChangeItem(Type_AvatarEquipPosition::AvatarWeaponLeft, playerData.AvatarWeapon, true);
  ChangeItem(Type_AvatarEquipPosition::AvatarBooster, playerData.AvatarBooster, true);
}

bool GAvatarItemCtrl::ChangeItem(Type_AvatarEquipPosition equipSlot, int32_t tableId, bool isAsyncLoad) {
  // The first ChangeItem with id 0 finds no entry and loads the basic piece; a second one finds a
  // record of id 0 and returns false.
  if (IsEqualItem(equipSlot, tableId)) return false;
  UnEquipItem(equipSlot);
  auto info = std::make_shared<GAvatarItemInfo>(this, equipSlot, tableId);
  SetItem(info);
  info->LoadRes(isAsyncLoad, [this](GAvatarItemInfo* loaded) { OnAvatarItemLoadComplete(loaded); });
  return true;
}

void GAvatarItemCtrl::OnPlayerCreateResource() {
  GObjectRes* model = m_OwnerObj ? m_OwnerObj->GetObjectRes()->GetRes() : nullptr;
  // Comes before the loop, as the pieces get no skin helper until the map is created.
  m_SkinHelper.Create(model ? model->gameObject() : nullptr);
  for (auto& [pos, info] : m_ItemList)
    if (info) info->OnPlayerCreateResource();
}

void GAvatarItemCtrl::OnAvatarItemLoadComplete(GAvatarItemInfo* info) {
  // Also reached when the load gave no piece; the record's GetPrefab is then null.
  if (m_OwnerObj && info) m_OwnerObj->OnChangeAvatarItem(info->GetEquipPos(), info->shared_from_this());
}

void GAvatarItemCtrl::UnEquipItem(Type_AvatarEquipPosition equipSlot) {
  auto it = m_ItemList.find(equipSlot);
  if (it == m_ItemList.end() || !it->second) return;
  // The entry is emptied before the record lets go of its piece, so a lookup made meanwhile finds
  // nothing; the local pointer keeps the record alive until then.
  std::shared_ptr<GAvatarItemInfo> info = std::move(it->second);
  it->second = nullptr;
  info->UnEquipItem();
}

void GAvatarItemCtrl::SetItem(const std::shared_ptr<GAvatarItemInfo>& info) {
  if (!info) return;
  // Already done when called from ChangeItem; the entry is then empty and nothing happens.
  UnEquipItem(info->GetEquipPos());
  m_ItemList[info->GetEquipPos()] = info;
}

bool GAvatarItemCtrl::IsEqualItem(Type_AvatarEquipPosition equipSlot, int32_t tableId) const {
  auto it = m_ItemList.find(equipSlot);
  if (it == m_ItemList.end()) return false;
  if (!it->second) return tableId == 0;
  return it->second->GetItemId() == tableId;
}

bool GAvatarItemCtrl::IsSafeRes() const { return m_SkinHelper.IsCreate() && m_OwnerObj && m_OwnerObj->IsSafeRes(); }

GAvatarItemBooster* GAvatarItemCtrl::GetBoosterItem() const {
  return GetItemRes<GAvatarItemBooster>(Type_AvatarEquipPosition::AvatarBooster);
}

void GAvatarItemCtrl::SetAnimationPause(bool isPause) {
  if (GAvatarItemBooster* booster = GetBoosterItem()) booster->SetAnimationPause(isPause);
}

void GAvatarItemCtrl::CubeHide() {
  if (!m_OwnerObj || m_OwnerObj->GetJob() != Type_Job::Assassin) return;
  if (GAvatarItemInfo* info = GetItemInfo(Type_AvatarEquipPosition::AvatarWeaponRight)) info->SetPrefabActive(false);
}

void GAvatarItemCtrl::CubeShow() {
  if (!m_OwnerObj || m_OwnerObj->GetJob() != Type_Job::Assassin) return;
  if (GAvatarItemInfo* info = GetItemInfo(Type_AvatarEquipPosition::AvatarWeaponRight)) info->SetPrefabActive(true);
}

GAvatarItemInfo* GAvatarItemCtrl::GetItemInfo(Type_AvatarEquipPosition equipPos) const {
  auto it = m_ItemList.find(equipPos);
  return it == m_ItemList.end() ? nullptr : it->second.get();
}

GAvatarItemBase* GAvatarItemCtrl::GetPiece(Type_AvatarEquipPosition equipPos) const {
  GAvatarItemInfo* info = GetItemInfo(equipPos);
  return info ? info->GetPrefab() : nullptr;
}
