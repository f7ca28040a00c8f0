#pragma once
// Rows of the table "Reward_Area": the reward for completing an adventure-map
// area (MapArea) at a difficulty (Type_DifficultyBattle): the card shown and the
// item received, per job.

#include "masterdata/store/DBC_Base.h"

#define DBC_Reward_Area_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(int32_t, OpenFieldID)                \
  COL(int32_t, MapArea)                    \
  COL(int32_t, Difficulty)                 \
  COL(int32_t, Card_Warrior)               \
  COL(int32_t, Item_Warrior)               \
  COL(int32_t, Card_Magician)              \
  COL(int32_t, Item_Magician)              \
  COL(int32_t, Card_Assassin)              \
  COL(int32_t, Item_Assassin)

class DBC_Reward_Area : public DBC_Row<DBC_Reward_Area> {
  DBC_TABLE(DBC_Reward_Area)
};
