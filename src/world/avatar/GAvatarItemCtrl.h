#pragma once
// A player's equipment visuals: the body costume, the right and left weapon
// (one weapon id serves both hands) and the booster, one loading record per
// position, each piece attached to the player's model by bone name. Owned by
// the player for its whole life: Create when the player is created, the
// player's data on every full change, the model's application, OnFreeItem
// when the player goes back to its pool, Destroy with the player. Main thread
// only.

#include <map>
#include <memory>

#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "world/players/GSkinMappingHelper.h"

class GAvatarItemBase;
class GAvatarItemBooster;
class GAvatarItemInfo;
class GObject;
struct GPlayerData;

class GAvatarItemCtrl {
 public:
  GAvatarItemCtrl();
  ~GAvatarItemCtrl();

  bool Create(GObject* ownerObj);
  void Destroy();
  void OnFreeItem();
  // Body, right and left weapon and booster of the record, loaded asynchronously.
  void OnChangePlayerData(const GPlayerData& playerData);
  // False when the position already holds that id; otherwise the old piece is
  // taken off and the new one loaded (its record stored before the load, so
  // that the wearer, told of the change, finds the new piece).
  bool ChangeItem(Type_AvatarEquipPosition equipSlot, int32_t tableId, bool isAsyncLoad);
  // The wearer's new model: its bone map, and every loaded piece attached.
  void OnPlayerCreateResource();
  void OnAvatarItemLoadComplete(GAvatarItemInfo* info);
  void UnEquipItem(Type_AvatarEquipPosition equipSlot);
  void SetItem(const std::shared_ptr<GAvatarItemInfo>& info);
  // False when the position was never set; true when its record has that id,
  // or it has no record and the id is 0.
  bool IsEqualItem(Type_AvatarEquipPosition equipSlot, int32_t tableId) const;
  // The bone map is built and the wearer's model applied and usable.
  bool IsSafeRes() const;
  GSkinMappingHelper* GetSkinHelper() { return IsSafeRes() ? &m_SkinHelper : nullptr; }
  GObject* GetOwnerObj() const { return m_OwnerObj; }
  GAvatarItemBooster* GetBoosterItem() const;
  void SetAnimationPause(bool isPause);
  // An assassin's right weapon hidden or shown again (others: nothing).
  void CubeHide();
  void CubeShow();

  // The loaded piece of a position as a T, or none.
  template <class T>
  T* GetItemRes(Type_AvatarEquipPosition equipPos) const;
  // The record of a position, or none.
  GAvatarItemInfo* GetItemInfo(Type_AvatarEquipPosition equipPos) const;

 private:
  GAvatarItemBase* GetPiece(Type_AvatarEquipPosition equipPos) const;

  GObject* m_OwnerObj = nullptr;
  std::map<Type_AvatarEquipPosition, std::shared_ptr<GAvatarItemInfo>> m_ItemList;
  GSkinMappingHelper m_SkinHelper;
};

template <class T>
T* GAvatarItemCtrl::GetItemRes(Type_AvatarEquipPosition equipPos) const {
  return dynamic_cast<T*>(GetPiece(equipPos));
}
