#pragma once
// GItem: one item the player owns, in the bag, the warehouse or worn: the
// server's item data joined with its definition row (DBC_Item) and its
// reinforcement row (DBC_Item_Reinforcement).
//
// The data record stays attached for the item's whole life: the update
// handler changes it in place before the store is told. The rows are read-only
// master data that outlives every item.
//
// An item whose table id has no definition row stays registered; its
// accessors give neutral values (name "", job None, category None, rarity
// None, slot Max, totals 0) and the first of them logs the missing row once.

#include <cstdint>
#include <memory>
#include <string>

#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "masterdata/types/Type_ItemRare.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/GItemData.h"

class DBC_Item;
class DBC_Item_Reinforcement;

class GItem : public std::enable_shared_from_this<GItem> {
 public:
  virtual ~GItem() = default;

  // Attaches the data and resolves both rows; false (with the warning
  // "DBC_Item find fail. {0}") when the table id has no definition row.
  virtual bool Create(std::shared_ptr<GItemData> itemData);
  // Attaches the data and resolves the rows again; an item that became another
  // item is offered to the new-item compare notice.
  void UpdateItem(std::shared_ptr<GItemData> itemData);

  Type_EquipSlot GetEquipSlot() const;
  std::string GetName() const;
  Type_School GetSchool() const;
  Type_Job GetJob() const;
  int32_t GetSlot() const;
  uint64_t GetObjectId() const;
  int32_t GetTableId() const;
  int32_t GetStackCount() const;
  // True when the data has any of the bits.
  bool HasFlags(ItemFlags flags) const;
  Type_ItemCategory GetCategory() const;
  Type_ItemRare GetRare() const;
  bool IsEquipType() const;
  // The attack or the defence total by the stat family of the row's slot.
  int32_t GetTotalAbility() const;
  // PhysicAp + MagicAp + 2 × SoulAp of the row, plus the reinforcement row's.
  int32_t GetTotalAbilityAp() const;
  int32_t GetTotalAbilityDp() const;

  // The definition row, with the one-time warning when it is missing.
  const DBC_Item* Row() const;

  bool m_IsNew = false;
  const DBC_Item* ItemTable = nullptr;
  const DBC_Item_Reinforcement* ItemExtTable = nullptr;
  std::shared_ptr<GItemData> ItemData;
  bool UnLimit = false;
  bool IsSelect = false;

 private:
  void ResolveReinforcement();
  mutable bool m_MissingRowLogged = false;
};
