/*
 * One numbering covers the windows a shortcut can open, with related windows mostly side by side.
 * The command text comes from the row and not from the member name, so the two may differ.
 */
#pragma once
// Windows that shortcuts open; the row's Name_Ref is the shortcut command and MinLevel the level needed.

#include <cstdint>

#include "core/EnumNames.h"

// Ranking windows follow the order of Type_Ranking at an offset of 11: RaidRanking 4 corresponds
// to Ranking_Raid 15. Store_Equip to Store_Dena likewise lie 2 above the tabs Equip to Dena of
// Type_ShopTab. Inserting a member inside these runs would break both relations. Card_Making, at
// 51, stands apart from the other Card_ members, 20 to 25.
#define G_TYPE_UI_WINDOW_VALUES(X) \
  X(None, 0) \
  X(Party, 1) \
  X(Friend, 2) \
  X(Store_Equip, 3) \
  X(Store_Card, 4) \
  X(Store_Crystal, 5) \
  X(Store_Gold, 6) \
  X(Store_Dena, 7) \
  X(Store_Sundries, 8) \
  X(Equip, 9) \
  X(MilitaryLank, 10) \
  X(Storage, 11) \
  X(Ranking_PowerPoint, 12) \
  X(Ranking_Guild, 13) \
  X(Ranking_Train, 14) \
  X(Ranking_Raid, 15) \
  X(Ranking_Arena, 16) \
  X(Ranking_Scrimmage, 17) \
  X(Ranking_Fame, 18) \
  X(CardSet, 19) \
  X(Card_Reinforcement, 20) \
  X(Card_HolyStoneExtraction, 21) \
  X(Card_DarkStoneExtraction, 22) \
  X(Card_Sell, 23) \
  X(Card_Synthesis, 24) \
  X(Card_Awakening, 25) \
  X(Item_Reinforcement, 26) \
  X(Item_Advancement, 27) \
  X(Item_Piercing, 28) \
  X(Item_Decomposition, 29) \
  X(Guild, 30) \
  X(Mission_Period, 31) \
  X(Mission_General, 32) \
  X(Mission_Sequential, 33) \
  X(Mission_MonthlySequential, 34) \
  X(Mission_Event, 35) \
  X(MonsterBook, 36) \
  X(Raid, 37) \
  X(Arena, 38) \
  X(Scrimmage, 39) \
  X(GuildWar, 40) \
  X(Train, 41) \
  X(WeekdayDungeon, 42) \
  X(FindNPC, 43) \
  X(Venture, 44) \
  X(Challenge, 45) \
  X(Mail, 46) \
  X(Chatting, 47) \
  X(UserInfo, 48) \
  X(EnterStage, 49) \
  X(Option, 50) \
  X(Card_Making, 51) \
  X(RelicBox, 52) \
  X(ShopSecret, 53) \
  X(Adamantium, 54) \
  X(Community_PvP, 55) \
  X(Max, 56)
G_ENUM(Type_UIWindow, int32_t, G_TYPE_UI_WINDOW_VALUES)
