#pragma once
// Column runs that the five mission tables share, in their order; each table
// puts its own columns between them.

#include "masterdata/store/DBC_Base.h"

// The id, the table's category and the sub-kind (period, theme, chapter,
// month or event grade).
#define DBC_MISSION_KIND_COLUMNS_(COL, LANG) \
  COL(int32_t, ID)                           \
  COL(int32_t, Category)                     \
  COL(int32_t, MissionDetail)

// Icon, names, texts, the counted condition and the target.
#define DBC_MISSION_TEXT_COLUMNS_(COL, LANG) \
  COL(std::string, MissionIcon)              \
  COL(std::string, MissionDevName)           \
  LANG(MissionName)                          \
  LANG(MissionScript)                        \
  COL(int32_t, MissionCondition)             \
  COL(int32_t, MissionValue)

// The reward item, count and text per job, and the Type_UIWindow shortcut.
#define DBC_MISSION_REWARD_COLUMNS_(COL, LANG) \
  COL(int32_t, RewardItem_Warrior)             \
  COL(int32_t, RewardCount_Warrior)            \
  COL(int32_t, RewardItem_Magician)            \
  COL(int32_t, RewardCount_Magician)           \
  COL(int32_t, RewardItem_Assassin)            \
  COL(int32_t, RewardCount_Assassin)           \
  LANG(RewardContext_Warrior)                  \
  LANG(RewardContext_Magician)                 \
  LANG(RewardContext_Assassin)                 \
  COL(int32_t, Shortcut)
