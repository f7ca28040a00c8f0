#pragma once
// Rows of the table "Store_DailyGift": gift items by day; the client carries
// them unread.

#include "masterdata/store/DBC_Base.h"

#define DBC_Store_DailyGift_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(int32_t, DayNumber)                      \
  COL(int32_t, ItemID)                         \
  COL(int32_t, ItemCount)

class DBC_Store_DailyGift : public DBC_Row<DBC_Store_DailyGift> {
  DBC_TABLE(DBC_Store_DailyGift)
};
