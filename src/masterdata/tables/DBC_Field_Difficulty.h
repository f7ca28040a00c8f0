#pragma once
// Party-size amplifiers per difficulty: table "Field_Difficulty". The server
// applies them; the client only loads the table.

#include "masterdata/store/DBC_Base.h"

#define DBC_Field_Difficulty_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(int32_t, Difficulty)                      \
  COL(int32_t, PlayerNum)                       \
  COL(float, Amp_HP)                            \
  COL(float, Amp_Attack)                        \
  COL(float, Amp_GoldLooting)                   \
  COL(float, Amp_Exp)                           \
  COL(int32_t, Add_RewardItemCount)             \
  COL(float, Add_RareItemPercent)

class DBC_Field_Difficulty : public DBC_Row<DBC_Field_Difficulty> {
  DBC_TABLE(DBC_Field_Difficulty)
};
