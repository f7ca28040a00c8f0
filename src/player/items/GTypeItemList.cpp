/*
 * Files items into an avatar or an equipment list by the slot type of their row, and repeats that
 * test on removal to pick the list to search.
 */
#include "player/items/GTypeItemList.h"

#include <algorithm>

#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"

bool GTypeItemList::isAvatar(const GItem& item) {
  const DBC_Item* row = item.Row();
  // An item without a row counts as equipment.
  return row && row->SlotType >= 13 && row->SlotType <= 15;
}

void GTypeItemList::AddList(const ItemPtr& item) {
  if (!item) return;
  (isAvatar(*item) ? m_AvatarItemList : m_EquipItemList).push_back(item);
}

void GTypeItemList::RemoveList(const ItemPtr& item) {
  if (!item) return;
  auto& list = isAvatar(*item) ? m_AvatarItemList : m_EquipItemList;
  // Matching by object id also finds an entry held through a different GItem object.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const ItemPtr& e) { return e && e->GetObjectId() == item->GetObjectId(); });
  if (it != list.end()) list.erase(it);
}
