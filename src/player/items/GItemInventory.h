#pragma once
// The bag view of the item store: items by bag slot and in the order they
// entered the bag. The store owns the items; the view shares them.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Job.h"

class GItem;

class GItemInventory {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Enters a bag item unless its slot is taken or it lies in the warehouse.
  void AddInventory(const ItemPtr& item);
  // Takes a bag item out when its slot is held.
  void RemoveInventory(const ItemPtr& item);
  std::unordered_map<int32_t, ItemPtr>& GetInventory() { return m_InventoryItem; }
  std::vector<ItemPtr>& GetInventoryList() { return m_InventoryList; }
  const std::vector<ItemPtr>& GetInventoryList() const { return m_InventoryList; }
  // The item at a bag slot; null with the warning "Can not found Item SlotNumber : <slot>".
  ItemPtr GetItem(int32_t slot) const;
  // The item at a bag slot or null, silently.
  ItemPtr Find(int32_t slot) const;
  // The bag items, in bag order, of that equipment slot, of the job or of no
  // job, whose required level the local character has reached.
  std::vector<ItemPtr> GetInventoryListByEquipSlot(Type_EquipSlot slot, Type_Job job) const;
  void DisposeInstance();

 private:
  std::unordered_map<int32_t, ItemPtr> m_InventoryItem;
  std::vector<ItemPtr> m_InventoryList;
};
