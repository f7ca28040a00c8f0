// The item store's bookkeeping: creation, update and removal of items, the
// tab counts, the warehouse move list, window callbacks and the reset.

#include "player/items/GItemMgr.h"

#include <algorithm>
#include <any>

#include "core/GLog.h"
#include "player/GDataWindows.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/enumtables/DBC_Type_ItemInven.h"
#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_InvenSlot.h"
#include "net/protocol/GItemData.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/items/GInventoryInfo.h"
#include "player/items/GItem.h"
#include "player/items/GStoreInfo.h"
#include "player/social/GShopMgr.h"

// Six entries let a tab value of 1 to 5 index the maxima directly, as it does in m_CurSlotCount.
GItemMgr::GItemMgr() : m_MaxSlotCount(6, 0) {}

void GItemMgr::OnCreateInstance() { m_HolyCashing.Initialize(); }

void GItemMgr::OnDestroyInstance() {
  DestroyInstance();
  GSingletoneByClass<GItemMgr>::OnDestroyInstance();
}

// --- Tabs ---------------------------------------------------------------------

Type_ItemInven GItemMgr::GetInvenTypeByCategory(Type_ItemCategory category) {
  return TypeRules::InvenTypeOfCategory(category);
}

Type_ItemInven GItemMgr::InvenTab(const DBC_Item* item) {
  return GetInvenTypeByCategory(item ? static_cast<Type_ItemCategory>(item->Category) : Type_ItemCategory::None);
}

// InvenTab gives a tab of 1 to 5 only.
int32_t& GItemMgr::CurCount(Type_ItemInven tab) { return m_CurSlotCount[static_cast<size_t>(tab)]; }

// A tab outside the array yields 0. The cast to an unsigned type makes a negative value huge, so
// the one comparison covers both ends.
int32_t GItemMgr::GetCurContentTypeCurCount(Type_ItemInven tab) const {
  const auto index = static_cast<size_t>(tab);
  return index < m_CurSlotCount.size() ? m_CurSlotCount[index] : 0;
}

// The bound is the vector's own size, because SetInventorySlot replaces the vector with whatever
// length it is given.
int32_t GItemMgr::GetCurContentTypeMaxCount(Type_ItemInven tab) const {
  const auto index = static_cast<size_t>(tab);
  return index < m_MaxSlotCount.size() ? m_MaxSlotCount[index] : 0;
}

// The result is not clamped: with 3 items counted and the maxima still 0, it is -3.
int32_t GItemMgr::GetInventoryFreeSlot(Type_ItemInven tab) const {
  return GetCurContentTypeMaxCount(tab) - GetCurContentTypeCurCount(tab);
}

int32_t GItemMgr::GetInventoryFreeSlot(const DBC_Item* item) const { return GetInventoryFreeSlot(InvenTab(item)); }

void GItemMgr::SetInventorySlot(const std::vector<int32_t>& /*count*/, const std::vector<int32_t>& countMax) {
  m_MaxSlotCount = countMax;
}

int32_t GItemMgr::GetStoreFreeSlot() const {
  GStoreInfo* info = GStoreInfo::Get();
  return info ? info->GetEmptyStoreSlotCount() : 0;
}

// Compares the whole bag list with the overall slot count, independently of the per-tab tally.
// Without a GInventoryInfo the slot count is 0, so the result is zero or negative.
int32_t GItemMgr::GetEmptySlotCount() const {
  GInventoryInfo* info = GInventoryInfo::Get();
  const int32_t slots = info ? info->InventorySlotCount : 0;
  return slots - static_cast<int32_t>(m_Inventory.GetInventoryList().size());
}

void GItemMgr::CanAddSlot(Type_ItemInven tab, std::function<void()> confirmAction) {
  const DBC_Type_ItemInven* row = DBC_Type_ItemInven::GetById(tab);
  if (!row) return;
  // Slots beyond the tab's basic number count as bought, and that number selects the next price
  // step. With a BasicSlot of 50 and a maximum of 60, NextStep is asked with 10.
  const int32_t bought = GetCurContentTypeMaxCount(tab) - row->BasicSlot;
  const DBC_Item_InvenSlot* step = DBC_Item_InvenSlot::NextStep(tab, bought);
  GUtil_MessageBox* box = GUtil_MessageBox::Get();
  if (!box) return;
  if (!step) {
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Warehouse_NoExtensionPopUp_Title,
              Type_UIGameString::Warehouse_NoExtensionPopUp_Contents);
    return;
  }
  GUserDataMgr* user = GUserDataMgr::Get();
  // A missing user record counts as 0 crystals. A balance equal to the price is enough.
  if (step->CrystalCount > (user ? user->Crystal : 0)) {
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Warehouse_NoExtensionPopUp_Title,
              Type_UIGameString::Warehouse_CrystalLackPopUp_Contents, [] { GUtil::OpenCrystalShop(); });
    return;
  }
  std::string text;
  if (GLocalizeMgr* loc = GLocalizeMgr::Get())
    text = loc->FormatByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_ByeSlot, step->CrystalCount);
  // This is the only path that hands confirmAction on; every earlier return drops it without
  // running it.
  box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Confirm, text, std::move(confirmAction));
}

// --- The warehouse move list ----------------------------------------------------

void GItemMgr::AddStoreMoveItemSlot(int32_t slot) {
  // Each slot is kept at most once, so the single erase in RemoveStoreMoveItemSlot or
  // CheckStoreSlotID takes it off completely.
  if (std::find(m_StoreMoveSlotID.begin(), m_StoreMoveSlotID.end(), slot) == m_StoreMoveSlotID.end())
    m_StoreMoveSlotID.push_back(slot);
}

void GItemMgr::RemoveStoreMoveItemSlot(int32_t slot) {
  auto it = std::find(m_StoreMoveSlotID.begin(), m_StoreMoveSlotID.end(), slot);
  if (it != m_StoreMoveSlotID.end()) m_StoreMoveSlotID.erase(it);
}

// The check uses up the entry: a second call for the same slot returns false unless the slot was
// added again.
bool GItemMgr::CheckStoreSlotID(int32_t slot) {
  auto it = std::find(m_StoreMoveSlotID.begin(), m_StoreMoveSlotID.end(), slot);
  if (it == m_StoreMoveSlotID.end()) return false;
  m_StoreMoveSlotID.erase(it);
  return true;
}

// --- Items --------------------------------------------------------------------

GItemMgr::ItemPtr GItemMgr::FindItem(uint64_t objectId) const {
  auto it = m_Item.find(objectId);
  return it == m_Item.end() ? nullptr : it->second;
}

// The pointer is borrowed from the item's shared record. Callers must not delete it or keep it
// beyond the life of that record.
GItemData* GItemMgr::GetData(uint64_t objectId) const {
  ItemPtr item = FindItem(objectId);
  if (!item) {
    GLog::LogError("objectId : {0} can not found in dictionary", objectId);
    return nullptr;
  }
  return item->ItemData.get();
}

// Bag and warehouse number their slots separately, so the Store flag decides which view is
// searched; slot 5 may be taken in one and free in the other.
bool GItemMgr::CheckExistItem(const GItemData& itemData) const {
  if (gflags::HasAny(itemData.Flags, ItemFlags::Store)) return m_Store.Find(itemData.Slot) != nullptr;
  return m_Inventory.Find(itemData.Slot) != nullptr;
}

void GItemMgr::AnnounceNew(const ItemPtr& item) {
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Item, std::any(item));
  GDataWindows::Get().OfferCompareItem(item);
}

void GItemMgr::CreateItem(std::shared_ptr<GItemData> itemData) {
  if (!itemData) return;
  // Both the object id and the slot must be free. m_Item and m_ItemOrder have to hold the same
  // items, and emplace on a known id would add nothing while push_back would still append.
  if (m_Item.count(itemData->ObjectId) || CheckExistItem(*itemData)) return;

  auto item = std::make_shared<GItem>();
  item->Create(itemData);  // a missing row is logged; the item stays, row-less
  m_Item.emplace(itemData->ObjectId, item);
  m_ItemOrder.push_back(item);

  m_Inventory.AddInventory(item);
  m_Equip.AddEquip(item);
  m_Store.AddStore(item);
  SetTotalAbilityByEquipedHolystone();

  // The two halves of AnnounceNew are split here: the badge manager hears of every created item,
  // while the compare offer is kept for bag items that did not come from the move list.
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::Item, std::any(item));
  if (item->HasFlags(ItemFlags::Store)) return;
  // Counted before the move-list exit, so an item that is not announced still takes up room in its
  // tab.
  ++CurCount(InvenTab(item->ItemTable));
  if (CheckStoreSlotID(item->GetSlot())) return;  // moved out of the warehouse: not announced
  GDataWindows::Get().OfferCompareItem(item);
}

void GItemMgr::UpdateData(const std::shared_ptr<GItemData>& itemData) {
  if (!itemData) return;
  ItemPtr item = FindItem(itemData->ObjectId);
  if (!item) return;
  const int32_t newCount = itemData->StackCount;
  m_Equip.UpdateEquip(item);
  item->UpdateItem(itemData);
  SetTotalAbilityByEquipedHolystone();
  // The item shares the record being applied, so its earlier count cannot be read back from it;
  // m_OldItemCount supplies that and is only read here. For a stackable item, 3 to 5 is announced
  // as new, 5 to 4 is not.
  if (item->ItemTable && item->ItemTable->Stackable && m_OldItemCount < newCount) AnnounceNew(item);
}

void GItemMgr::Remove(uint64_t objectId) {
  auto found = m_Item.find(objectId);
  if (found == m_Item.end()) return;
  // This copy keeps the item alive after the views and the map let go of it; the notices and the
  // tally below still need it.
  ItemPtr item = found->second;

  m_Inventory.RemoveInventory(item);
  m_Store.RemoveStore(item);
  m_Item.erase(found);
  // The find result is erased unchecked, which relies on every item of m_Item also being in
  // m_ItemOrder. Erasing end() would be undefined behaviour.
  m_ItemOrder.erase(std::find(m_ItemOrder.begin(), m_ItemOrder.end(), item));
  SetTotalAbilityByEquipedHolystone();

  GDataWindows::Get().WithdrawCompareItem(item);
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnRemoveNewData(NewMarkType::Item, std::any(item));
  // Mirrors CreateItem, which leaves warehouse items out of the tab tally.
  if (!item->HasFlags(ItemFlags::Store)) --CurCount(InvenTab(item->ItemTable));
}

// --- Life cycle -------------------------------------------------------------------

void GItemMgr::SetInit() {
  if (m_GAME_INIT) return;
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->ClearInfo(NewMarkType::Item);
  m_GAME_INIT = true;
}

void GItemMgr::DestroyInstance() {
  // Guarded because this also runs from OnDestroyInstance, when other singletons may already be
  // gone; GetIfSafe below serves the same purpose.
  if (GShopMgr::IsSafe()) GShopMgr::Get()->ClearPending();
  m_Inventory.DisposeInstance();
  m_Equip.DisposeInstance();
  m_Store.DisposeInstance();
  m_Item.clear();
  m_ItemOrder.clear();
  m_StoreMoveSlotID = std::vector<int32_t>();
  m_CurSlotCount.fill(0);
  // Back to the constructor's state, so each tab reports no free slots until SetInventorySlot
  // supplies new maxima.
  m_MaxSlotCount.assign(6, 0);
  m_ItemRefresh.ClearRefreshAction();
  m_ItemRefresh.ClearUpdateObjectRefreshAction();
  if (GStoreInfo* info = GStoreInfo::GetIfSafe()) info->ClearStoreCount();
  m_GAME_INIT = false;
}
