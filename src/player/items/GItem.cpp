/*
 * Joins a server item record with two master-data rows and answers questions about the item from
 * the three. Create and UpdateItem set the record and look up the definition row first, because
 * the reinforcement row is found from that row plus the record's level. Getters for slot, ids and
 * stack count read the record, while those for name, job, category and rarity go through Row(),
 * which reports a missing row.
 */
#include "player/items/GItem.h"

#include <limits>

#include "core/GLog.h"
#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "player/GDataWindows.h"
#include "player/items/GItemIntensify.h"

namespace {

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, so a huge total never turns
// negative.
int32_t Clamp32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace

bool GItem::Create(std::shared_ptr<GItemData> itemData) {
  ItemData = std::move(itemData);
  // Cleared before the lookup so that a failed Create leaves no reinforcement row from an earlier
  // item.
  ItemExtTable = nullptr;
  ItemTable = ItemData ? DBC_Item::GetById(ItemData->TableId) : nullptr;
  if (!ItemTable) {
    GLog::LogWarning("DBC_Item find fail. {0}", ItemData ? ItemData->TableId : 0);
    return false;
  }
  ResolveReinforcement();
  return true;
}

void GItem::UpdateItem(std::shared_ptr<GItemData> itemData) {
  ItemData = std::move(itemData);
  if (!ItemData) return;
  bool tableChanged = false;
  // The record may have been edited in place, so the test sets the cached row's ID against the
  // record's table id; comparing old and new records would show no difference.
  if (!ItemTable || ItemTable->ID != ItemData->TableId) {
    tableChanged = ItemTable != nullptr;
    ItemTable = DBC_Item::GetById(ItemData->TableId);
    if (!ItemTable) {
      // The item became one the master data does not know: it stays, row-less.
      GLog::LogWarning("DBC_Item find fail. {0}", ItemData->TableId);
      // The old reinforcement row belonged to the previous definition row and must go with it.
      ItemExtTable = nullptr;
      // The warning above counts as the one-time report, so Row() stays quiet afterwards.
      m_MissingRowLogged = true;
      return;
    }
    m_MissingRowLogged = false;
  }
  ResolveReinforcement();
  // Offered only after both rows are current. An item that had no row before is not offered, and
  // lock() gives null when no shared_ptr owns the item.
  if (tableChanged) {
    if (auto self = weak_from_this().lock()) GDataWindows::Get().OfferCompareItem(self);
  }
}

void GItem::ResolveReinforcement() {
  ItemExtTable = ItemTable && ItemData ? DBC_Item_Reinforcement::Find(*ItemTable, ItemData->Level) : nullptr;
}

const DBC_Item* GItem::Row() const {
  if (!ItemTable && !m_MissingRowLogged) {
    m_MissingRowLogged = true;
    GLog::LogWarning("GItem without DBC_Item row. TableId : {0}, ObjectId : {1}", GetTableId(), GetObjectId());
  }
  return ItemTable;
}

Type_EquipSlot GItem::GetEquipSlot() const {
  const DBC_Item* row = Row();
  return row ? static_cast<Type_EquipSlot>(row->SlotType) : Type_EquipSlot::Max;
}

std::string GItem::GetName() const {
  const DBC_Item* row = Row();
  return row ? row->ItemName() : std::string();
}

Type_School GItem::GetSchool() const { return static_cast<Type_School>(ItemData ? ItemData->School : 0); }

Type_Job GItem::GetJob() const {
  const DBC_Item* row = Row();
  return row ? static_cast<Type_Job>(row->Job) : Type_Job::None;
}

int32_t GItem::GetSlot() const { return ItemData ? ItemData->Slot : 0; }
uint64_t GItem::GetObjectId() const { return ItemData ? ItemData->ObjectId : 0; }
int32_t GItem::GetTableId() const { return ItemData ? ItemData->TableId : 0; }
int32_t GItem::GetStackCount() const { return ItemData ? ItemData->StackCount : 0; }

bool GItem::HasFlags(ItemFlags flags) const { return ItemData && gflags::HasAny(ItemData->Flags, flags); }

Type_ItemCategory GItem::GetCategory() const {
  const DBC_Item* row = Row();
  return row ? static_cast<Type_ItemCategory>(row->Category) : Type_ItemCategory::None;
}

Type_ItemRare GItem::GetRare() const {
  const DBC_Item* row = Row();
  return row ? static_cast<Type_ItemRare>(row->Rare) : Type_ItemRare::None;
}

bool GItem::IsEquipType() const { return TypeRules::IsEquippableCategory(GetCategory()); }

int32_t GItem::GetTotalAbility() const {
  const DBC_Item* row = Row();
  if (!row) return 0;
  // The slot decides here, not the row's category: an AvatarWeapon slot gives the attack total, a
  // Ring slot gives 0.
  switch (GItemIntensify::isItemState(static_cast<Type_EquipSlot>(row->SlotType))) {
    case Type_ItemCategory::Weapon: return GetTotalAbilityAp();
    case Type_ItemCategory::Protection: return GetTotalAbilityDp();
    default: return 0;
  }
}

int32_t GItem::GetTotalAbilityAp() const {
  const DBC_Item* row = Row();
  return row ? Clamp32(row->AttackTotal(ItemExtTable)) : 0;
}

int32_t GItem::GetTotalAbilityDp() const {
  const DBC_Item* row = Row();
  return row ? Clamp32(row->DefenceTotal(ItemExtTable)) : 0;
}
