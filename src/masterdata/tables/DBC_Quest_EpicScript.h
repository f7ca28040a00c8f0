#pragma once
// Rows of the table "Quest_EpicScript": the dialogue lines of quests, by the id
// a quest script's dialogue state names. Speaker 0 is the player's own
// character, else an Npc id; QuestButtontype 1 next, 2 accept (with cancel), 3
// done, 4 result; ScriptType 1 makes Script a format whose {0} is the player
// character's name; NPCVoice is a sound under "Sound/VOICE/".

#include "masterdata/store/DBC_Base.h"

#define DBC_Quest_EpicScript_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, QuestID)                         \
  COL(int32_t, QuestStep)                       \
  COL(int32_t, QuestNPCID)                      \
  COL(int32_t, ScriptPhase)                     \
  LANG(Script)                                  \
  COL(int32_t, Speaker)                         \
  COL(int32_t, QuestButtontype)                 \
  COL(int32_t, ScriptType)                      \
  COL(std::string, Animation)                   \
  COL(std::string, NPCVoice)                    \
  COL(std::string, F12)                         \
  COL(std::string, F13)

class DBC_Quest_EpicScript : public DBC_Row<DBC_Quest_EpicScript> {
  DBC_TABLE(DBC_Quest_EpicScript)
};
