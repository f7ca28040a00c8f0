/*
 * Holds each warehouse item in a slot map for lookup and in a list for order. The map decides
 * whether an add or remove takes effect; only then do the list and the used count follow.
 */
#include "player/items/GItemStore.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/items/GItem.h"
#include "player/items/GStoreInfo.h"

void GItemStore::AddStore(const ItemPtr& item) {
  if (!item || !item->HasFlags(ItemFlags::Store)) return;
  // A taken slot keeps its item, and returning here keeps the list and the count from growing.
  if (!m_StoreItem.try_emplace(item->GetSlot(), item).second) return;
  m_StoreList.push_back(item);
  if (GStoreInfo* info = GStoreInfo::Get()) info->SetStoreCurSlotPlus();
}

void GItemStore::RemoveStore(const ItemPtr& item) {
  if (!item || !item->HasFlags(ItemFlags::Store)) return;
  auto it = m_StoreItem.find(item->GetSlot());
  if (it == m_StoreItem.end()) return;
  m_StoreItem.erase(it);
  auto listed = std::find(m_StoreList.begin(), m_StoreList.end(), item);
  if (listed != m_StoreList.end()) m_StoreList.erase(listed);
  if (GStoreInfo* info = GStoreInfo::Get()) info->SetStoreCurSlotMinus();
}

GItemStore::ItemPtr GItemStore::Find(int32_t slot) const {
  auto it = m_StoreItem.find(slot);
  return it == m_StoreItem.end() ? nullptr : it->second;
}

GItemStore::ItemPtr GItemStore::GetItem(int32_t slot) const {
  ItemPtr item = Find(slot);
  if (!item) GLog::LogWarning("Can not found Item SlotNumber : {0}", slot);
  return item;
}

// Empties both containers without lowering the used count, which has to be cleared separately.
void GItemStore::DisposeInstance() {
  m_StoreItem.clear();
  m_StoreList.clear();
}
