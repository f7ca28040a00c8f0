// Item lookups, content types and the bag and warehouse selections of the
// item store.

#include "masterdata/tables/DBC_Item.h"
#include "net/GTCPSender.h"
#include "masterdata/tables/Item_ConstId.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

// Returns the first match in m_ItemOrder, so with several stacks of one id the others are not
// seen. Worn items match too, because only the Store flag is tested.
GItemMgr::ItemPtr GItemMgr::GetItemByTableId(int32_t id) const {
  for (const ItemPtr& item : m_ItemOrder)
    if (item->GetTableId() == id && !item->HasFlags(ItemFlags::Store)) return item;
  return nullptr;
}

GItemMgr::ItemPtr GItemMgr::GetStoreItemByTableId(int32_t id) const {
  for (const ItemPtr& item : m_ItemOrder)
    if (item->GetTableId() == id && item->HasFlags(ItemFlags::Store)) return item;
  return nullptr;
}

// Adds up all stacks outside the warehouse: bag stacks of 20 and 5 and a warehouse stack of 10
// give 25.
int32_t GItemMgr::GetItemCountByTableId(int32_t id) const {
  int32_t count = 0;
  for (const ItemPtr& item : m_ItemOrder)
    if (item->GetTableId() == id && !item->HasFlags(ItemFlags::Store) && item->GetStackCount() > 0)
      count += item->GetStackCount();
  return count;
}

// Type_Job::Max switches the job test off; any other job must equal the row's job exactly. Worn
// items and items without a row are left out, while warehouse items are not filtered.
std::vector<GItemMgr::ItemPtr> GItemMgr::GetItemsByItemType(Type_Item type, Type_Job job) const {
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : m_ItemOrder) {
    const DBC_Item* row = item->ItemTable;
    if (item->HasFlags(ItemFlags::Equipped) || !row || row->ItemType != static_cast<int32_t>(type)) continue;
    if (job != Type_Job::Max && row->Job != static_cast<int32_t>(job)) continue;
    out.push_back(item);
  }
  return out;
}

std::vector<GItemMgr::ItemPtr> GItemMgr::GetItems() const {
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : m_ItemOrder)
    if (!item->HasFlags(ItemFlags::Equipped)) out.push_back(item);
  return out;
}

std::vector<GItemMgr::ItemPtr> GItemMgr::GetTypeItems(ContentsType type, bool isSelectClear) {
  // Clears only the bag selection, and does so before the Store branch, so asking for the
  // warehouse list resets the bag marks as well.
  if (isSelectClear) ClearInventorySelects();
  // The warehouse list is returned as a copy and unfiltered, since CehckContentType accepts no
  // item type for Store.
  if (type == ContentsType::Store) return m_Store.GetStoreList();
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : m_Inventory.GetInventoryList()) {
    const DBC_Item* row = item->ItemTable;
    if (row && m_ItemType.CehckContentType(type, static_cast<Type_Item>(row->ItemType))) out.push_back(item);
  }
  return out;
}

ContentsType GItemMgr::GetContentType(const GItem& item) const {
  const DBC_Item* row = item.Row();
  // An item without a row counts as type 0, which GetType places under Consumeable.
  return m_ItemType.GetType(static_cast<Type_Item>(row ? row->ItemType : 0));
}

GCompareItemType GItemMgr::GetCompareItemType(const GItem& item) const {
  return GItemType::GetCompareItemType(item.GetEquipSlot());
}

// Does more than ask: when a potion is in the bag it sends the request to use one. True means that
// the request was sent, not that the server has applied it.
bool GItemMgr::CanUseVpPotion() {
  ItemPtr potion = GetInvenItemByTableId(Item_ConstId::VPPotion);
  if (!potion || potion->GetStackCount() < 1) return false;
  GTCPSender::ItemUseConsumeable(potion->GetSlot(), potion->GetTableId(), 1);
  return true;
}

// --- Selections --------------------------------------------------------------

void GItemMgr::SetInventorySelect(int32_t slot) {
  // The lookup is passed in so that bag and warehouse share one toggle while each resolves slots
  // in its own container.
  GItemSelect::Toggle(m_ItemSelect.invenTorySelectItems, slot, [this](int32_t s) { return m_Inventory.Find(s); });
}

void GItemMgr::SetStoreSelect(int32_t slot) {
  GItemSelect::Toggle(m_ItemSelect.storeSelectItems, slot, [this](int32_t s) { return m_Store.Find(s); });
}

// The counts run parallel to the selection. A slot that has since been emptied yields 0 instead of
// being skipped, so index i still belongs to selected slot i.
std::vector<int32_t> GItemMgr::GetInventorySelectsItemAllCount() const {
  std::vector<int32_t> counts;
  counts.reserve(m_ItemSelect.invenTorySelectItems.size());
  for (int32_t slot : m_ItemSelect.invenTorySelectItems) {
    ItemPtr item = m_Inventory.Find(slot);
    counts.push_back(item ? item->GetStackCount() : 0);
  }
  return counts;
}

void GItemMgr::ClearInventorySelects() {
  GItemSelect::Clear(m_ItemSelect.invenTorySelectItems, [this](int32_t s) { return m_Inventory.Find(s); });
}

void GItemMgr::ClearStoreSelects() {
  GItemSelect::Clear(m_ItemSelect.storeSelectItems, [this](int32_t s) { return m_Store.Find(s); });
}
