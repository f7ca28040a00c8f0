#pragma once
// Rows of the table "Guild_EXP": one per guild level. The row of level L is the
// first whose Level is L; RequirePoint is the guild score and RequireGold the
// gold that raising the guild to that level takes (in the row of level 1 the
// price of founding a guild).

#include "masterdata/store/DBC_Base.h"

#define DBC_Guild_EXP_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(int32_t, Level)                    \
  COL(int32_t, RequirePoint)             \
  COL(int32_t, GuildMemberMax)           \
  COL(int32_t, GuildPointMax)            \
  COL(int32_t, RequireGold)              \
  COL(int32_t, GuildLevelPoint)

class DBC_Guild_EXP : public DBC_Row<DBC_Guild_EXP> {
  DBC_TABLE(DBC_Guild_EXP)
};
