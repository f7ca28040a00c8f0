#pragma once
// Rows of the table "System_ArenaCharacter_Pool": names under which a
// computer-controlled arena opponent is shown; only rows of GmCharacterType 2
// (Arena_FreeFightCharacter) are used.

#include "masterdata/store/DBC_Base.h"

#define DBC_System_ArenaCharacter_Pool_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                        \
  COL(std::string, CharacterDevName)                      \
  LANG(CharacterName)                                     \
  COL(int32_t, GmCharacterType)

class DBC_System_ArenaCharacter_Pool : public DBC_Row<DBC_System_ArenaCharacter_Pool> {
  DBC_TABLE(DBC_System_ArenaCharacter_Pool)
};
