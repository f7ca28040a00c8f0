#pragma once
// GItemMgr: the one store of the character's items. Every item by its 64-bit
// object id in arrival order, and three views of them: the bag by bag slot,
// the warehouse by warehouse slot, the worn equipment by equipment slot. It
// keeps the used (its own tally) and maximum (the server's) slot counts of the
// five bag tabs, tells the "new" badges and the new-item notices about arrivals
// and departures, and runs the item windows' callbacks.
//
// Lifetime: a plain singleton created on first use (which builds the
// holy-stone cache) and destroyed by the singleton registry. `DestroyInstance`
// empties the items, views, counts and window callbacks when the character is
// left (and drops the shop's pending request callbacks, whose replies cannot
// come any more); selections, box data, holy-stone totals and the auto-equipment counter
// survive it. Items are shared: a GItem handed out stays valid while held, but
// leaves the store's maps with `Remove`.
//
// Misses: duplicate creations and updates or removals of unknown ids are
// ignored silently; slot lookups return null with a warning, `GetData` null
// with an error; the other lookups return null, empty lists or 0 silently.
//
// Items whose table id has no definition row stay registered and count in the
// consumables tab. Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Delegate.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemInven.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/GRewardInfo.h"
#include "player/badges/GCompareCardPackPopup.h"
#include "player/badges/GCompareItemPopup.h"
#include "player/items/ContentsType.h"
#include "player/items/GItemEquip.h"
#include "player/items/GItemInventory.h"
#include "player/items/GItemRefresh.h"
#include "player/items/GItemSelect.h"
#include "player/items/GItemStore.h"
#include "player/items/GItemType.h"

class DBC_Card;
class DBC_Item;
class DBC_Item_HolyStone;
class GItem;
struct GItemData;

// A stone set into worn equipment.
struct GHolyStoneInArmyParts {
  int32_t GroupID = 0;
  int32_t Level = 0;
};

// One item of an extraction request, as the extraction reply reports it.
struct GItemTapJoyExtract {
  int32_t ItemId = 0;
  int32_t ItemRare = 0;
  int32_t ItemLevel = 0;
};

class GItemMgr : public GSingletoneByClass<GItemMgr> {
 public:
  using ItemPtr = std::shared_ptr<GItem>;
  using ReturnAction = std::function<bool()>;

  // The holy-stone rows by group and level, and the links between stone
  // groups, their stone items and their spell groups. Built once.
  class HolyStone_Cashing {
   public:
    void Initialize();
    // The row of a group and level; null with a warning.
    const DBC_Item_HolyStone* GetHolyStonebyTupleKey(int32_t groupId, int32_t level) const;
    // The name of the spell of a stone group; "" with a warning.
    std::string GetSpellNamebyHolyStoneGroupID(int32_t groupId);

    std::map<std::pair<int32_t, int32_t>, const DBC_Item_HolyStone*> HolyStoneDBCs;
    std::unordered_map<int32_t, int32_t> HolyStoneToItemDBCs;
    std::unordered_map<int32_t, int32_t> HolyStoneToSpellGrooupDBCs;
    std::unordered_map<int32_t, int32_t> HolyStoneToSpellIdDBCs;
  };

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  // --- Bookkeeping ---------------------------------------------------------
  void CreateItem(std::shared_ptr<GItemData> itemData);
  bool CheckExistItem(const GItemData& itemData) const;
  // Applies a property update (the record is the item's own, changed in place).
  void UpdateData(const std::shared_ptr<GItemData>& itemData);
  void Remove(uint64_t objectId);

  // Takes `countMax` as the tabs' maxima (`count` is not used).
  void SetInventorySlot(const std::vector<int32_t>& count, const std::vector<int32_t>& countMax);
  int32_t GetCurContentTypeCurCount(Type_ItemInven tab) const;
  int32_t GetCurContentTypeMaxCount(Type_ItemInven tab) const;
  int32_t GetInventoryFreeSlot(Type_ItemInven tab) const;
  int32_t GetInventoryFreeSlot(const DBC_Item* item) const;
  static Type_ItemInven InvenTab(const DBC_Item* item);
  static Type_ItemInven GetInvenTypeByCategory(Type_ItemCategory category);
  int32_t GetStoreFreeSlot() const;
  int32_t GetEmptySlotCount() const;
  // Offers to buy more slots for a tab; OK of the price box runs `confirmAction`.
  void CanAddSlot(Type_ItemInven tab, std::function<void()> confirmAction);

  void AddStoreMoveItemSlot(int32_t slot);
  void RemoveStoreMoveItemSlot(int32_t slot);
  // True when the slot is on the move list; it is then taken off.
  bool CheckStoreSlotID(int32_t slot);
  const std::vector<int32_t>& GetStoreMoveSlots() const { return m_StoreMoveSlotID; }

  // The item map in arrival order, and the views themselves.
  const std::vector<ItemPtr>& GetItemList() const { return m_ItemOrder; }
  std::unordered_map<int32_t, ItemPtr>& GetInventory() { return m_Inventory.GetInventory(); }
  std::vector<ItemPtr>& GetInventoryList() { return m_Inventory.GetInventoryList(); }
  std::map<Type_EquipSlot, ItemPtr>& GetEquip() { return m_Equip.GetEquip(); }
  std::unordered_map<int32_t, ItemPtr>& GetStore() { return m_Store.GetStore(); }
  std::vector<ItemPtr>& GetStoreList() { return m_Store.GetStoreList(); }
  ItemPtr GetInventoryItem(int32_t slot) const { return m_Inventory.GetItem(slot); }
  ItemPtr GetStoreItem(int32_t slot) const { return m_Store.GetItem(slot); }
  // The item of an object id; null when unknown.
  ItemPtr FindItem(uint64_t objectId) const;
  // The data of a known item; null with the error "objectId : <id> can not found in dictionary".
  GItemData* GetData(uint64_t objectId) const;

  void SetRefreshAction(engine::Action callback) { m_ItemRefresh.SetRefreshAction(std::move(callback)); }
  void AddRefreshAction(engine::Action callback) { m_ItemRefresh.AddRefreshAction(std::move(callback)); }
  void RemoveRefreshAction(const engine::Action& callback) { m_ItemRefresh.RemoveRefreshAction(callback); }
  void ClearRefreshAction() { m_ItemRefresh.ClearRefreshAction(); }
  void RefreshUI() const { m_ItemRefresh.RefreshUI(); }
  void SetUpdateObjectRefreshAction(engine::Action callback) {
    m_ItemRefresh.SetUpdateObjectRefreshAction(std::move(callback));
  }
  void ClearUpdateObjectRefreshAction() { m_ItemRefresh.ClearUpdateObjectRefreshAction(); }
  void RefreshUpdateObjectUI() const { m_ItemRefresh.RefreshUpdateObjectUI(); }

  // The first field load since the character entered the game.
  void SetInit();
  bool GetIsInit() const { return m_GAME_INIT; }
  void ResetInit() { m_GAME_INIT = false; }

  void AutoEquipStart(int32_t itemCount) { AutoEquipCount = itemCount; }
  void DecAutoEquipCount() {
    if (AutoEquipCount > 0) --AutoEquipCount;
  }
  bool IsAutoEquipMode() const { return AutoEquipCount != 0; }

  void DestroyInstance();

  // --- Box and card-pack opening ----------------------------------------------
  // Remembers the box at `slot` before its request is sent; false (nothing is
  // to be sent) when the bag slot holds no item.
  bool SavePreBoxData(int32_t slot, int32_t count);
  void ReSetBox() {
    UseBoxSlotId = 0;
    RemainBoxCount = 0;
  }
  // The room check of a random box that will add `requireAmount` items: the
  // lines of the tabs short of room joined by "\n", and whether all have room.
  std::string CheckRandomBoxItem(Type_Item type, int32_t requireAmount, bool& isCanProgress) const;
  void OpenRandomItem(std::vector<GRewardInfo> data, int32_t itemSlot, int32_t count);
  void OpenRandomItemStep3(std::vector<GRewardInfo> data, int32_t itemSlot, int32_t count, int32_t shopId);
  void OpenRandomItemStep3_1();
  void OpenCardPack(std::vector<const DBC_Card*> data, int32_t itemSlot);
  void OpenCardPackStep3(std::vector<const DBC_Card*> data, int32_t itemSlot, int32_t shopId);
  void OpenCardPackStep3_1();
  // Rebuilds the extraction record from the bag selection.
  void TempExtractItemSave();
  std::vector<GItemTapJoyExtract>& GetExtractItemSave() { return ExtractTempSave; }

  // --- Holy stones -----------------------------------------------------------
  const DBC_Item_HolyStone* GetHolyStonebyTupleKey(int32_t groupId, int32_t level) const {
    return m_HolyCashing.GetHolyStonebyTupleKey(groupId, level);
  }
  const DBC_Item_HolyStone* ItemHolyStoneGroupIDToHolyStoneID(int32_t groupID) const {
    return GetHolyStonebyTupleKey(groupID, 1);
  }
  const DBC_Item* GetItembyHolyStoneGroupID(int32_t holyGroupID);
  const DBC_Item* GetItembySpellID(int32_t spellGroupID);
  std::string GetHolyStoneOption(const GItem* item);
  std::vector<GHolyStoneInArmyParts>& GetEquipedHolystoneDataList();
  // Holy-stone group → the rows of the worn stones of that group, in list order.
  std::map<int32_t, std::vector<const DBC_Item_HolyStone*>> GetEquipedHolystoneList();
  bool CalcEquipedHolystoneList();
  void SetTotalAbilityByEquipedHolystone();
  const DBC_Spell& GetTotalAbilityByHolystone() const { return m_HolystoneTotalAbility; }
  HolyStone_Cashing& GetHolyCashing() { return m_HolyCashing; }
  const std::vector<const DBC_Item_HolyStone*>& GetEquipStoneDBCList() const { return m_EquipStoneDBCList; }

  // --- Lookups -----------------------------------------------------------------
  ItemPtr GetItemByTableId(int32_t id) const;
  ItemPtr GetInvenItemByTableId(int32_t id) const { return GetItemByTableId(id); }
  ItemPtr GetStoreItemByTableId(int32_t id) const;
  int32_t GetItemCountByTableId(int32_t id) const;
  std::vector<ItemPtr> GetItemsByItemType(Type_Item type, Type_Job job) const;
  std::vector<ItemPtr> GetItems() const;
  std::vector<ItemPtr> GetInventoryListByEquipSlot(Type_EquipSlot slot, Type_Job job) const {
    return m_Inventory.GetInventoryListByEquipSlot(slot, job);
  }
  std::vector<ItemPtr> GetTypeItems(ContentsType type, bool isSelectClear);
  ContentsType GetContentType(const GItem& item) const;
  ContentsType GetContentType(Type_Item type) const { return m_ItemType.GetType(type); }
  static Type_ItemInven GetItemInvenByContentsType(ContentsType type) {
    return GItemType::GetItemInvenByContentsType(type);
  }
  GCompareItemType GetCompareItemType(const GItem& item) const;
  // Uses one VP potion from the bag; true when the request was sent.
  bool CanUseVpPotion();

  // --- Selections --------------------------------------------------------------
  void SetInventorySelect(int32_t slot);
  void SetStoreSelect(int32_t slot);
  std::vector<int32_t>& GetInventorySelects() { return m_ItemSelect.invenTorySelectItems; }
  std::vector<int32_t>& GetStoreSelects() { return m_ItemSelect.storeSelectItems; }
  // The stack count of each selected bag item, in selection order; a slot
  // whose item has left the bag counts 0.
  std::vector<int32_t> GetInventorySelectsItemAllCount() const;
  void ClearInventorySelects();
  void ClearStoreSelects();
  void SetPopupItem(ItemPtr item) { m_ItemSelect.itemInfo = std::move(item); }
  const ItemPtr& GetPopupItem() const { return m_ItemSelect.itemInfo; }
  void ClearPopupItem() { m_ItemSelect.itemInfo.reset(); }

  // --- New-item compare popups -------------------------------------------------
  void ShowNewItemPopup() { m_CompareItem.ShowPopup(); }
  void ShowNewItemPopupByOldList() { m_CompareItem.ShowPopupByOldList(); }
  void RemoveNewItemPopup(const ItemPtr& item) { m_CompareItem.RemoveItem(item); }
  void ShowNewCardPackPopup() { m_CompareCardPack.ShowPopup(); }
  void RemoveNewCardPackPopup(const ItemPtr& item) { m_CompareCardPack.RemoveCardPackItem(item); }
  void RemoveFirstNewCardPack() {
    m_CompareCardPack.RemoveFristItem();
    ShowNewCardPackPopup();
  }
  void ClearNewCardPack() { m_CompareCardPack.ClearCardPackShowList(); }
  void CloseNewCardPack() { m_CompareCardPack.CloseWindow(); }
  GCompareItemPopup& GetCompareItemPopup() { return m_CompareItem; }
  GCompareCardPackPopup& GetCompareCardPackPopup() { return m_CompareCardPack; }

  // --- State read by other parts ---------------------------------------------
  int32_t m_OldItemCount = 0;
  bool m_WaitNewItem = false;
  int32_t AutoEquipCount = 0;
  int32_t UseBoxSlotId = 0;
  int32_t RemainBoxCount = 0;
  int32_t UseBoxItemId = 0;
  std::vector<GItemTapJoyExtract> ExtractTempSave;

  const std::vector<GRewardInfo>& GetRandomItemData() const { return m_RandomItemData; }
  int32_t GetRandomItemSlot() const { return m_RandomItemSlot; }
  int32_t GetRandomItemCount() const { return m_RandomItemCount; }
  int32_t GetShopId() const { return m_ShopId; }
  const std::vector<const DBC_Card*>& GetRandomCardData() const { return m_RandomCardData; }
  int32_t GetRandomCardItemSlot() const { return m_RandomCardItemSlot; }

 private:
  friend class GSingletoneByClass<GItemMgr>;
  GItemMgr();

  void AnnounceNew(const ItemPtr& item);
  int32_t& CurCount(Type_ItemInven tab);

  std::array<int32_t, 6> m_CurSlotCount{};
  std::vector<int32_t> m_MaxSlotCount;
  std::unordered_map<uint64_t, ItemPtr> m_Item;
  std::vector<ItemPtr> m_ItemOrder;  // the items of m_Item in arrival order
  GItemInventory m_Inventory;
  GItemEquip m_Equip;
  GItemStore m_Store;
  GItemType m_ItemType;
  GItemRefresh m_ItemRefresh;
  GItemSelect m_ItemSelect;
  DBC_Spell m_HolystoneTotalAbility;
  bool m_GAME_INIT = false;
  std::vector<GHolyStoneInArmyParts> m_EquipStoneList;
  std::vector<const DBC_Item_HolyStone*> m_EquipStoneDBCList;
  HolyStone_Cashing m_HolyCashing;
  std::vector<GRewardInfo> m_RandomItemData;
  int32_t m_RandomItemSlot = 0;
  int32_t m_RandomItemCount = 0;
  int32_t m_ShopId = 0;
  std::vector<const DBC_Card*> m_RandomCardData;
  int32_t m_RandomCardItemSlot = 0;
  std::vector<int32_t> m_StoreMoveSlotID;
  GCompareItemPopup m_CompareItem;
  GCompareCardPackPopup m_CompareCardPack;
};
