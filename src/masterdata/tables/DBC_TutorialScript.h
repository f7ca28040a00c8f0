#pragma once
// Rows of the table "TutorialScript": the lines tutorial steps show, by id.
// Speaker 0 is the player's own character, else an Npc id; ScriptType 1 makes
// Script a format whose {0} is the player character's name.

#include "masterdata/store/DBC_Base.h"

#define DBC_TutorialScript_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(int32_t, TutorialID)                    \
  LANG(Script)                                \
  COL(int32_t, Speaker)                       \
  COL(int32_t, Buttontype)                    \
  COL(int32_t, ScriptType)                    \
  COL(std::string, Animation)

class DBC_TutorialScript : public DBC_Row<DBC_TutorialScript> {
  DBC_TABLE(DBC_TutorialScript)
};
