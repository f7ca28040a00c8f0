/*
 * Keeps two containers in step: a map for lookup by slot and a vector for entry order. Adding and
 * removing touch both, so callers that edit either through the non-const getters must keep them
 * matched.
 */
#include "player/items/GItemInventory.h"

#include <algorithm>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "world/avatar/GAvatar.h"

void GItemInventory::AddInventory(const ItemPtr& item) {
  if (!item || item->HasFlags(ItemFlags::Store)) return;
  // The list grows only when the map took the item, so a second item for a held slot enters
  // neither.
  if (!m_InventoryItem.try_emplace(item->GetSlot(), item).second) return;
  m_InventoryList.push_back(item);
}

void GItemInventory::RemoveInventory(const ItemPtr& item) {
  if (!item || item->HasFlags(ItemFlags::Store)) return;
  // The key is the slot the item reports now, so removal has to happen while it still reports the
  // slot it was entered under.
  auto it = m_InventoryItem.find(item->GetSlot());
  if (it == m_InventoryItem.end()) return;
  m_InventoryItem.erase(it);
  auto listed = std::find(m_InventoryList.begin(), m_InventoryList.end(), item);
  if (listed != m_InventoryList.end()) m_InventoryList.erase(listed);
}

GItemInventory::ItemPtr GItemInventory::Find(int32_t slot) const {
  auto it = m_InventoryItem.find(slot);
  return it == m_InventoryItem.end() ? nullptr : it->second;
}

GItemInventory::ItemPtr GItemInventory::GetItem(int32_t slot) const {
  ItemPtr item = Find(slot);
  if (!item) GLog::LogWarning("Can not found Item SlotNumber : {0}", slot);
  return item;
}

std::vector<GItemInventory::ItemPtr> GItemInventory::GetInventoryListByEquipSlot(Type_EquipSlot slot,
                                                                                 Type_Job job) const {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without a local character the level is 0, and rows requiring level 1 or more are left out.
  const int32_t level = player ? player->Level : 0;
  std::vector<ItemPtr> out;
  for (const ItemPtr& item : m_InventoryList) {
    // Reads the row pointer directly, so a row-less item is skipped without the warning of Row().
    const DBC_Item* row = item->ItemTable;
    if (!row || row->SlotType != static_cast<int32_t>(slot)) continue;
    if (row->Job != static_cast<int32_t>(job) && row->Job != static_cast<int32_t>(Type_Job::None)) continue;
    if (row->RequireLevel > level) continue;
    out.push_back(item);
  }
  return out;
}

void GItemInventory::DisposeInstance() {
  m_InventoryItem.clear();
  m_InventoryList.clear();
}
