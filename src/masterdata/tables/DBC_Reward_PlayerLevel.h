#pragma once
// Rows of the table "Reward_PlayerLevel": the rewards for reaching Level with a
// character of class Job: four items with counts and two cards (an id of 0 or
// less is none).

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_PlayerLevel_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, Job)                               \
  COL(int32_t, Level)                             \
  COL(int32_t, Item01)                            \
  COL(int32_t, Count01)                           \
  COL(int32_t, Item02)                            \
  COL(int32_t, Count02)                           \
  COL(int32_t, Item03)                            \
  COL(int32_t, Count03)                           \
  COL(int32_t, Item04)                            \
  COL(int32_t, Count04)                           \
  COL(int32_t, Card05)                            \
  COL(int32_t, Card06)

class DBC_Reward_PlayerLevel : public DBC_Row<DBC_Reward_PlayerLevel> {
  DBC_TABLE(DBC_Reward_PlayerLevel)
};
