#pragma once
// What an NPC's talk panel shows per panel state: table "Npc_Contents". The
// text is the interface string `UIGameString`; a nonzero `RefStringvalue`
// makes it a format whose "{0}" receives the character name. `EffectSound` is
// a voice clip under "Sound/VOICE/".

#include <vector>

#include "masterdata/store/DBC_Base.h"

#define DBC_Npc_Contents_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                          \
  COL(int32_t, Npc)                         \
  COL(int32_t, NpcState)                    \
  COL(std::string, NpcAni)                  \
  COL(std::string, NpcAniLoop)              \
  COL(int32_t, UIGameString)                \
  COL(std::string, EffectSound)             \
  COL(std::string, SpriteBalloon)           \
  COL(int32_t, BalloonString)               \
  COL(int32_t, RefStringvalue)

class DBC_Npc_Contents : public DBC_Row<DBC_Npc_Contents> {
  DBC_TABLE(DBC_Npc_Contents)

  // A panel's entries: of the NPC's rows in table order, the first per
  // `NpcState` (later rows of a state are skipped).
  static std::vector<const DBC_Npc_Contents*> PanelEntries(int32_t npcId);
  bool NamesCharacter() const { return RefStringvalue != 0; }
};
