#pragma once
// Duel limits: table "Pvp"; only the row with ID 1 is read.

#include "masterdata/store/DBC_Base.h"

#define DBC_Pvp_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                 \
  COL(int32_t, DailyDuelMax)       \
  COL(int32_t, VictoryPoints)      \
  COL(int32_t, DefeatPoints)

class DBC_Pvp : public DBC_Row<DBC_Pvp> {
  DBC_TABLE(DBC_Pvp)

  static constexpr int32_t kRuleRow = 1;

  // A duel request is preceded by a warning when the day's duel score the
  // server reports is above `DailyDuelMax` of row 1 (never without the row).
  static bool DuelNeedsWarning(int32_t pvpScoreMaxPerDay);
};
