#pragma once
// Rows of the table "Event_Script": single dialogue lines of the battle and
// open-field dialogues, by the id a phase step or an NPC row names. SpeakerNPC 0
// is the player's own character, else an Npc id; ScriptType 1 makes Script a
// format whose {0} is the player character's name; Animation is a motion the
// speaker plays (empty for none).

#include "masterdata/store/DBC_Base.h"

#define DBC_Event_Script_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(std::string, EventDevName)            \
  COL(int32_t, SpeakerNPC)                  \
  COL(int32_t, ScriptPhase)                 \
  LANG(Script)                              \
  COL(int32_t, ButtonType)                  \
  COL(int32_t, ScriptType)                  \
  COL(std::string, Animation)

class DBC_Event_Script : public DBC_Row<DBC_Event_Script> {
  DBC_TABLE(DBC_Event_Script)
};
