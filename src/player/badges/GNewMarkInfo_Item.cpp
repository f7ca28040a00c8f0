/*
 * Keeps the list of unseen items and the mark on each item object in step, so add, remove and
 * clear change both. The questions walk the list and read the item's warehouse flag at that
 * moment.
 */
#include "player/badges/GNewMarkInfo_Item.h"

#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

namespace {

// The pointer form of any_cast gives null for another type instead of throwing. The shared pointer
// inside may itself be null, so callers test the result.
std::shared_ptr<GItem> AsItem(const std::any& data) {
  if (auto* item = std::any_cast<std::shared_ptr<GItem>>(&data)) return *item;
  return nullptr;
}

bool InWarehouse(const GItem& item) { return item.HasFlags(ItemFlags::Store); }

}  // namespace

void GNewMarkInfo_Item::Clear() {
  // The marks must come off first: after the clear the items can't be reached from here.
  for (auto& [id, item] : m_Data) item->m_IsNew = false;
  m_Data.clear();
}

void GNewMarkInfo_Item::OnAddNewData(const std::any& customData) {
  std::shared_ptr<GItem> item = AsItem(customData);
  if (!item) return;
  item->m_IsNew = true;
  m_Data.emplace(item->GetObjectId(), item);
}

void GNewMarkInfo_Item::OnRemoveNewData(const std::any& customData) {
  std::shared_ptr<GItem> item = AsItem(customData);
  if (!item) return;
  item->m_IsNew = false;
  m_Data.erase(item->GetObjectId());
}

bool GNewMarkInfo_Item::IsNew() {
  for (const auto& [id, item] : m_Data)
    if (!InWarehouse(*item)) return true;
  return false;
}

bool GNewMarkInfo_Item::IsNewCategory(Type_ItemInven type) const {
  for (const auto& [id, item] : m_Data)
    if (GItemMgr::InvenTab(item->ItemTable) == type && !InWarehouse(*item)) return true;
  return false;
}
