#pragma once
// The battle tutorial's deck: table "Player_TutorialDeck" (card ids per job,
// order and phase). The client only loads the table.

#include "masterdata/store/DBC_Base.h"

#define DBC_Player_TutorialDeck_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(int32_t, Job)                                \
  COL(int32_t, TutorialOrder)                      \
  COL(int32_t, TutorialPhase)                      \
  COL(int32_t, CardID)

class DBC_Player_TutorialDeck : public DBC_Row<DBC_Player_TutorialDeck> {
  DBC_TABLE(DBC_Player_TutorialDeck)
};
