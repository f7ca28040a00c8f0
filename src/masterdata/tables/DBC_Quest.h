#pragma once
// Rows of the table "Quest": the story quests of the open field, by the id the
// server names them with. OpenFieldID is the field the quest is played in,
// BattleFieldID its battle stage (offered by the NPC BattleFieldNPC, or by the
// portal BattleFieldPortal when that is 0); the fixed reward and three rewards per
// job come in item and count pairs.

#include "masterdata/store/DBC_Base.h"

#define DBC_Quest_COLUMNS(COL, LANG)       \
  COL(int32_t, ID)                         \
  COL(std::string, QuestDevName)           \
  LANG(QuestName)                          \
  COL(int32_t, ChapterNumber)              \
  LANG(ChapterName)                        \
  COL(int32_t, QuestEpisodeNumber)         \
  COL(int32_t, QuestNumber)                \
  COL(int32_t, OpenFieldID)                \
  COL(int32_t, CheckStage)                 \
  COL(int32_t, QuestNPC)                   \
  COL(int32_t, CompleteNPC)                \
  LANG(ProgressMiniScript)                 \
  LANG(CompleteMiniScript)                 \
  COL(int32_t, QuestCondition)             \
  COL(int32_t, QuestValue)                 \
  COL(int32_t, BattleFieldID)              \
  COL(int32_t, BattleFieldNPC)             \
  COL(int32_t, BattleFieldPortal)          \
  COL(int32_t, RewardItem_Main)            \
  COL(int32_t, RewardItemCount_Main)       \
  COL(int32_t, RewardItem_Warrior01)       \
  COL(int32_t, RewardItemCount_Warrior01)  \
  COL(int32_t, RewardItem_Warrior02)       \
  COL(int32_t, RewardItemCount_Warrior02)  \
  COL(int32_t, RewardItem_Warrior03)       \
  COL(int32_t, RewardItemCount_Warrior03)  \
  COL(int32_t, RewardItem_Magician01)      \
  COL(int32_t, RewardItemCount_Magician01) \
  COL(int32_t, RewardItem_Magician02)      \
  COL(int32_t, RewardItemCount_Magician02) \
  COL(int32_t, RewardItem_Magician03)      \
  COL(int32_t, RewardItemCount_Magician03) \
  COL(int32_t, RewardItem_Assassin01)      \
  COL(int32_t, RewardItemCount_Assassin01) \
  COL(int32_t, RewardItem_Assassin02)      \
  COL(int32_t, RewardItemCount_Assassin02) \
  COL(int32_t, RewardItem_Assassin03)      \
  COL(int32_t, RewardItemCount_Assassin03) \
  COL(int32_t, RewardEXP)                  \
  LANG(QuestScript)                        \
  COL(int32_t, NextID)                     \
  COL(int32_t, FunnelNumber)               \
  COL(std::string, Field1)

class DBC_Quest : public DBC_Row<DBC_Quest> {
  DBC_TABLE(DBC_Quest)
};
