/*
 * Defines the command enum from a single list, so that the values and their names cannot drift
 * apart. The list macro holds name and number pairs, and G_ENUM at the end turns them into the
 * type.
 */
#pragma once
// The SDK commands of GDPCtrl, one value per command class; Max bounds them.

#include <cstdint>

#include "core/EnumNames.h"

// Numbers are written out, so a new entry does not shift the others. Add it before Max and raise
// Max by one: values 0 to 29 are in use, hence 30. Every line but the last needs its backslash,
// and a // comment inside the list would swallow the entries after it, because lines are joined
// before comments are removed.
#define E_DP_CLASS_TYPES(X)                            \
  X(None, 0)                                           \
  X(EnterHub, 1)                                       \
  X(Login, 2)                                          \
  X(Logout, 3)                                         \
  X(UserInfo, 4)                                       \
  X(UnregisterService, 5)                              \
  X(Banner, 6)                                         \
  X(Notice, 7)                                         \
  X(BasePlate, 8)                                      \
  X(RequestPermissions, 9)                             \
  X(ShowSettlementFund, 10)                            \
  X(PushSetting, 11)                                   \
  X(PushInit, 12)                                      \
  X(GetCountryFromServer, 13)                          \
  X(ShowDataBackup, 14)                                \
  X(ShowDataRestore, 15)                               \
  X(LinkAccount, 16)                                   \
  X(GoogleGame_Achievement, 17)                        \
  X(GoogleGame_IncrementAchievement, 18)               \
  X(GoogleGame_IncrementAchievementImmediate, 19)      \
  X(GoogleGame_LoadAchievementData, 20)                \
  X(GoogleGame_SetStepsAchievement, 21)                \
  X(GoogleGame_SetStepsAchievementImmediate, 22)       \
  X(GoogleGame_ShowAllLeaderBoard, 23)                 \
  X(GoogleGame_ShowLeaderBoard, 24)                    \
  X(GoogleGame_SubmitScore, 25)                        \
  X(GoogleGame_SubmitScoreImmediate, 26)               \
  X(GoogleGame_UnlockAchievement, 27)                  \
  X(GoogleGame_UnlockAchievementImmediate, 28)         \
  X(GoogleGame_LoadCurrentPlayerLeaderboardScore, 29)  \
  X(Max, 30)

// Where names are needed as text, the list is passed to G_ENUM_TABLE in one source file, as
// GCardCollection.cpp does for EnchantRes.
G_ENUM(eDPClassType, int32_t, E_DP_CLASS_TYPES)
