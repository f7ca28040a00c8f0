#pragma once
// Rows of the table "Store_LevelGift": gift items by level; the client carries
// them unread.

#include "masterdata/store/DBC_Base.h"

#define DBC_Store_LevelGift_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(int32_t, Level)                          \
  COL(int32_t, ItemID)                         \
  COL(int32_t, ItemCount)

class DBC_Store_LevelGift : public DBC_Row<DBC_Store_LevelGift> {
  DBC_TABLE(DBC_Store_LevelGift)
};
