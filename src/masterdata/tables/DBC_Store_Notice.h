#pragma once
// Rows of the table "Store_Notice": the banner notices of the shop window. Each
// of the two banner bars takes the rows of the device's platform (OS) whose
// Notice_Pos is its own position ("Left" or "Right"), in table order; a click
// opens LinkedStoreTab.

#include "masterdata/store/DBC_Base.h"

#define DBC_Store_Notice_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(int32_t, OS)                          \
  COL(std::string, Notice_Pos)              \
  COL(int32_t, OrderValue)                  \
  COL(std::string, Sprite)                  \
  LANG(Script)                              \
  COL(int32_t, LinkedStoreTab)

class DBC_Store_Notice : public DBC_Row<DBC_Store_Notice> {
  DBC_TABLE(DBC_Store_Notice)
};
