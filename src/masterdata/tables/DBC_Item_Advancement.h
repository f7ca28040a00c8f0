#pragma once
// Promotion of items: table "Item_Advancement", one row per promotion branch of
// an item (`ItemID`) into another (`ResultItemID`). Materials are item ids.

#include <utility>
#include <vector>

#include "masterdata/store/DBC_Base.h"

#define DBC_Item_Advancement_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, Job)                             \
  COL(int32_t, ItemType)                        \
  COL(int32_t, ItemID)                          \
  COL(int32_t, TreeCount)                       \
  COL(int32_t, ResultItemID)                    \
  COL(int32_t, Material01)                      \
  COL(int32_t, Count01)                         \
  COL(int32_t, Material02)                      \
  COL(int32_t, Count02)                         \
  COL(int32_t, Material03)                      \
  COL(int32_t, Count03)                         \
  COL(int32_t, RequireGold)

class DBC_Item_Advancement : public DBC_Row<DBC_Item_Advancement> {
  DBC_TABLE(DBC_Item_Advancement)

  // The branches of an item in table order: branch 1, 2, 3 of the promotion.
  static std::vector<const DBC_Item_Advancement*> Branches(int32_t itemId);
  // The first branch decides whether the item can be promoted at all: it has
  // a row with a nonzero `TreeCount`.
  static bool IsPromotable(int32_t itemId);
  // The branch's materials as (item id, count) in the order 01, 02, 03; a
  // material of 0 is skipped.
  std::vector<std::pair<int32_t, int32_t>> Materials() const;
};
