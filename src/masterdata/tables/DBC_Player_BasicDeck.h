#pragma once
// The basic deck of each class: table "Player_BasicDeck" (card ids per job).

#include "masterdata/store/DBC_Base.h"

#define DBC_Player_BasicDeck_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, Job)                             \
  COL(int32_t, CardID)

class DBC_Player_BasicDeck : public DBC_Row<DBC_Player_BasicDeck> {
  DBC_TABLE(DBC_Player_BasicDeck)
};
