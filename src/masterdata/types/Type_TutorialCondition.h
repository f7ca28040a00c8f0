#pragma once
// Conditions of a guide tutorial's trigger: the class name of a game mode or
// window, or a quest event text. The numbers run in blocks of a thousand (no 3004).

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_TutorialCondition : int32_t {
  None = 0,
  GModeOpenField = 1001,
  GModeBattleField = 1002,
  GModeTutorialField = 1003,
  GUIInfoBookWindow = 2001,
  GUIEntryCommonWindow = 2002,
  GUIEntryMemberSelWindow = 2003,
  GUIWndEquipment = 3001,
  GUIWindowMilitaryRank = 3002,
  GUIWndStore = 3003,
  GUIWndCharacterFlag = 3005,
  GUIWindowReinforce = 4001,
  GUIWindowForgeResultManager = 4002,
  GUIWindowExtract = 4003,
  GUIWindowPromotion = 4004,
  GUIWindowCarving = 4005,
  GUICardDeck_DeckSelectWindow = 5001,
  GUICardDeck_ExtractHolyStoneWindow = 5002,
  GUICardDeck_ExtractDarkStoneWindow = 5003,
  GUICardDeck_CardEnchantWindow = 5004,
  GUICardDeck_CardEnchantResWindow = 5005,
  GUICardDeck_EditWindow = 5006,
  GUICardDeck_AwakenWindow = 5007,
  GUICardDeck_MultiplyWindow = 5008,
  GUIWindowTrainMode = 6001,
  GUIQuestEpicPopUpWindow = 7001,
  GUIQuestEpicDialogWindow = 7002,
  GUIQuestEpicResultWindow = 7003,
  QuestAccept = 7004,
  QuestAchive = 7005,
  GUIChallengeWindow = 8001,
  GUIWindowDailyDungeon = 9001,
  GUIWndItemRightPopup = 10001,
  GUIMsgBox = 10002,
  GUIWndCompareNewItemPopup = 10003,
  GUIWindowBattleResultLevelUp = 10004,
  GUIWndRandomBoxRight = 10005,
  GUIWindowAutoPlay = 11001,
  GUIWndRandomCardStep1 = 12001,
  GUIWndRandomCardStep3 = 12002,
  GUIWindowArena = 13001,
  GUIArenaSeasonStart = 13002,
  GUIRaidMenuWindow = 14001,
  GUIWndNPCList = 15001,
  Max = 15002,
};
G_ENUM_NAMES(Type_TutorialCondition)
