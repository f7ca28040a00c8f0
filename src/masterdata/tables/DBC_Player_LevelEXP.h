#pragma once
// Experience per level: table "Player_LevelEXP"; `ID` and `Level` hold the
// level, rows ascend from level 1 without gaps. `RequireEXP` is what a
// character gains within the level to reach the next.

#include "masterdata/store/DBC_Base.h"

#define DBC_Player_LevelEXP_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(int32_t, Level)                          \
  COL(int32_t, RequireEXP)

class DBC_Player_LevelEXP : public DBC_Row<DBC_Player_LevelEXP> {
  DBC_TABLE(DBC_Player_LevelEXP)

  // The experience of all levels below `level`: the sum of `RequireEXP` over
  // the rows whose `Level` is lower.
  static int64_t ExpBelowLevel(int32_t level);
};
