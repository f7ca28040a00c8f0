#pragma once
// The worn-equipment view of the item store: one item per equipment slot, held
// while the item is flagged Equipped.

#include <map>
#include <memory>

#include "masterdata/types/Type_EquipSlot.h"

class GItem;

class GItemEquip {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  // Enters a worn item under its slot; a slot that holds another item keeps it
  // (logged as an error).
  void AddEquip(const ItemPtr& item);
  // After a property update: a slot held by this item is freed once the item
  // is no longer worn; a free slot takes the item when it is worn.
  void UpdateEquip(const ItemPtr& item);
  std::map<Type_EquipSlot, ItemPtr>& GetEquip() { return m_Equip; }
  void DisposeInstance() { m_Equip.clear(); }

 private:
  std::map<Type_EquipSlot, ItemPtr> m_Equip;
};
