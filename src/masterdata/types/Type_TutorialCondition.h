/*
 * Each condition pairs a number with a name that is itself data: the text of a window class, game
 * mode or quest event. Renaming a member therefore changes the text in the name table, while
 * moving it changes its number.
 */
#pragma once
// Conditions of a guide tutorial's trigger: the class name of a game mode or
// window, or a quest event text. The numbers run in blocks of a thousand (no 3004).

#include <cstdint>

#include "core/EnumNames.h"

// Max, at 15002, only bounds the numbers: a walk from None up to it would meet mostly values
// without a member. New conditions belong at the end of their block, since the members already
// there keep their numbers that way. QuestAccept and QuestAchive also exist in Type_Tutorial,
// there as 23 and 22, so the two enums cannot be cast into each other.
#define G_TYPE_TUTORIAL_CONDITION_VALUES(X) \
  X(None, 0) \
  X(GModeOpenField, 1001) \
  X(GModeBattleField, 1002) \
  X(GModeTutorialField, 1003) \
  X(GUIInfoBookWindow, 2001) \
  X(GUIEntryCommonWindow, 2002) \
  X(GUIEntryMemberSelWindow, 2003) \
  X(GUIWndEquipment, 3001) \
  X(GUIWindowMilitaryRank, 3002) \
  X(GUIWndStore, 3003) \
  X(GUIWndCharacterFlag, 3005) \
  X(GUIWindowReinforce, 4001) \
  X(GUIWindowForgeResultManager, 4002) \
  X(GUIWindowExtract, 4003) \
  X(GUIWindowPromotion, 4004) \
  X(GUIWindowCarving, 4005) \
  X(GUICardDeck_DeckSelectWindow, 5001) \
  X(GUICardDeck_ExtractHolyStoneWindow, 5002) \
  X(GUICardDeck_ExtractDarkStoneWindow, 5003) \
  X(GUICardDeck_CardEnchantWindow, 5004) \
  X(GUICardDeck_CardEnchantResWindow, 5005) \
  X(GUICardDeck_EditWindow, 5006) \
  X(GUICardDeck_AwakenWindow, 5007) \
  X(GUICardDeck_MultiplyWindow, 5008) \
  X(GUIWindowTrainMode, 6001) \
  X(GUIQuestEpicPopUpWindow, 7001) \
  X(GUIQuestEpicDialogWindow, 7002) \
  X(GUIQuestEpicResultWindow, 7003) \
  X(QuestAccept, 7004) \
  X(QuestAchive, 7005) \
  X(GUIChallengeWindow, 8001) \
  X(GUIWindowDailyDungeon, 9001) \
  X(GUIWndItemRightPopup, 10001) \
  X(GUIMsgBox, 10002) \
  X(GUIWndCompareNewItemPopup, 10003) \
  X(GUIWindowBattleResultLevelUp, 10004) \
  X(GUIWndRandomBoxRight, 10005) \
  X(GUIWindowAutoPlay, 11001) \
  X(GUIWndRandomCardStep1, 12001) \
  X(GUIWndRandomCardStep3, 12002) \
  X(GUIWindowArena, 13001) \
  X(GUIArenaSeasonStart, 13002) \
  X(GUIRaidMenuWindow, 14001) \
  X(GUIWndNPCList, 15001) \
  X(Max, 15002)
G_ENUM(Type_TutorialCondition, int32_t, G_TYPE_TUTORIAL_CONDITION_VALUES)
