#pragma once
// The warehouse view of the item store: items by warehouse slot and in the
// order they entered it. Adding and removing move the warehouse's used count
// (GStoreInfo) with the view, so the count equals the number of entries.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class GItem;

class GItemStore {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Enters a warehouse item unless its slot is taken.
  void AddStore(const ItemPtr& item);
  void RemoveStore(const ItemPtr& item);
  std::unordered_map<int32_t, ItemPtr>& GetStore() { return m_StoreItem; }
  std::vector<ItemPtr>& GetStoreList() { return m_StoreList; }
  const std::vector<ItemPtr>& GetStoreList() const { return m_StoreList; }
  // The item at a warehouse slot; null with the warning "Can not found Item SlotNumber : <slot>".
  ItemPtr GetItem(int32_t slot) const;
  ItemPtr Find(int32_t slot) const;
  void DisposeInstance();

 private:
  std::unordered_map<int32_t, ItemPtr> m_StoreItem;
  std::vector<ItemPtr> m_StoreList;
};
