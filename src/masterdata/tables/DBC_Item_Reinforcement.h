#pragma once
// The reinforcement ladder of equipment: table "Item_Reinforcement", one row per
// level of one kind of item (class, item type and grade), with the stats that
// level adds. The column names `Catergory` and `Itemtype` are the schema's.

#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_Item.h"

#define DBC_Item_Reinforcement_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, Job)                               \
  COL(int32_t, Catergory)                         \
  COL(int32_t, Itemtype)                          \
  COL(int32_t, Rare)                              \
  COL(int32_t, Level)                             \
  COL(int32_t, RequireEXP)                        \
  COL(int32_t, AccumulationEXP)                   \
  COL(int32_t, RequireGold)                       \
  DBC_ITEM_BASE_STAT_COLUMNS_(COL, LANG)          \
  COL(float, PhysicCriticalRate)                  \
  COL(float, MagicCriticalRate)                   \
  COL(float, PhysicCriticalDamage)                \
  COL(float, MagicCriticalDamage)

class DBC_Item_Reinforcement : public DBC_Row<DBC_Item_Reinforcement> {
  DBC_TABLE(DBC_Item_Reinforcement)

  // The highest reinforcement level.
  static constexpr int32_t kMaxLevel = 30;

  // The row of an item at `level` (the level of its server data): the first in
  // table order of the item's kind and that level, or none.
  static const DBC_Item_Reinforcement* Find(const DBC_Item& item, int32_t level);
  // The rows of the item's kind, in table order.
  static std::vector<const DBC_Item_Reinforcement*> Ladder(const DBC_Item& item);
  bool IsKindOf(const DBC_Item& item) const;
};
