#pragma once
// Rows of the table "System_GmCharacter_Deck": the deck cards of the
// game-master characters (GroupID matches their CardDeckGroup); read by no one.

#include "masterdata/store/DBC_Base.h"

#define DBC_System_GmCharacter_Deck_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                     \
  COL(int32_t, GroupID)                                \
  COL(int32_t, Job)                                    \
  COL(int32_t, CardID)

class DBC_System_GmCharacter_Deck : public DBC_Row<DBC_System_GmCharacter_Deck> {
  DBC_TABLE(DBC_System_GmCharacter_Deck)
};
