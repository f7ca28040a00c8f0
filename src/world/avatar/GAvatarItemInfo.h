#pragma once
// The loading record of one requested equipment piece: made by the
// equipment control, it loads the piece (synchronously or through the pool's
// loader) and reports it once equipped. Create -> ResLoadReq -> Equip ->
// UnEquip | Destroy -> None (Clear). A record taken off while its piece
// still loads gives the piece straight back when it arrives, telling nobody.

#include <functional>
#include <memory>

#include "core/EnumNames.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"

class GAvatarItemBase;
class GAvatarItemCtrl;

class GAvatarItemInfo : public std::enable_shared_from_this<GAvatarItemInfo> {
 public:
#define G_AVATAR_ITEM_INFO_STATE_VALUES(X) \
  X(None, 0) \
  X(Create, 1) \
  X(ResLoadReq, 2) \
  X(Equip, 3) \
  X(UnEquip, 4) \
  X(Destroy, 5) \
  X(Max, 6)
  enum class State : int32_t { G_AVATAR_ITEM_INFO_STATE_VALUES(G_ENUM_X_ENUMERATOR) };
  using OnResLoadComplete = std::function<void(GAvatarItemInfo* info)>;

  GAvatarItemInfo(GAvatarItemCtrl* avatarItemCtrl, Type_AvatarEquipPosition equipPos, int32_t itemId);

  void LoadRes(bool isAsyncLoad, OnResLoadComplete onResLoadComplete);
  void OnAsyncLoadComplete(GAvatarItemBase* item) { SetItemRes(item); }
  void SetItemRes(GAvatarItemBase* item);
  void OnPlayerCreateResource();
  void SetPrefabActive(bool isActive);
  void UnEquipItem() { ChangeState(State::UnEquip); }
  void ChangeState(State newState);
  void Clear();

  Type_AvatarEquipPosition GetEquipPos() const { return m_EquipPos; }
  int32_t GetItemId() const { return m_ItemId; }
  GAvatarItemBase* GetPrefab() const { return m_ItemBase; }
  State GetState() const { return m_State; }
  bool IsActivePrefab() const { return m_IsActivePrefab; }

 private:
  GAvatarItemCtrl* m_AvatarItemCtrl = nullptr;
  Type_AvatarEquipPosition m_EquipPos;
  int32_t m_ItemId = 0;
  bool m_IsActivePrefab = true;
  GAvatarItemBase* m_ItemBase = nullptr;
  OnResLoadComplete m_OnResLoadComplete;
  State m_State = State::None;
};
