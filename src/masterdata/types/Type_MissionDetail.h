/*
 * Puts the sub-kinds of several mission kinds into one number range, so the value alone tells both
 * the group and the member within it.
 */
#pragma once
// Sub-kinds of a mission: period, theme, chapter, month or event grade.

#include <cstdint>

#include "core/EnumNames.h"

// Chapters lie in two blocks with the months and events between them. Chapters 1 to 15 are the
// chapter number plus 7, chapters 16 to 30 the number plus 21: Chapter15 is 22, Chapter16 is 37.
// Months are the month number plus 22, so DecemberMission is 34.
#define G_TYPE_MISSION_DETAIL_VALUES(X) \
  X(None, 0) \
  X(DailyTimeMission, 1) \
  X(WeaklyTimeMission, 2) \
  X(MonthlyTimeMission, 3) \
  X(CombatGeneralMission, 4) \
  X(CardGeneralMission, 5) \
  X(ItemGeneralMission, 6) \
  X(SocialGeneralMission, 7) \
  X(Chapter01, 8) \
  X(Chapter02, 9) \
  X(Chapter03, 10) \
  X(Chapter04, 11) \
  X(Chapter05, 12) \
  X(Chapter06, 13) \
  X(Chapter07, 14) \
  X(Chapter08, 15) \
  X(Chapter09, 16) \
  X(Chapter10, 17) \
  X(Chapter11, 18) \
  X(Chapter12, 19) \
  X(Chapter13, 20) \
  X(Chapter14, 21) \
  X(Chapter15, 22) \
  X(JanuaryMission, 23) \
  X(FebruaryMission, 24) \
  X(MarchMission, 25) \
  X(AprilMission, 26) \
  X(MayMission, 27) \
  X(JuneMission, 28) \
  X(JulyMission, 29) \
  X(AugustMission, 30) \
  X(SeptemberMission, 31) \
  X(OctoberMission, 32) \
  X(NovemberMission, 33) \
  X(DecemberMission, 34) \
  X(NormalEvent, 35) \
  X(UpgradeEvent, 36) \
  X(Chapter16, 37) \
  X(Chapter17, 38) \
  X(Chapter18, 39) \
  X(Chapter19, 40) \
  X(Chapter20, 41) \
  X(Chapter21, 42) \
  X(Chapter22, 43) \
  X(Chapter23, 44) \
  X(Chapter24, 45) \
  X(Chapter25, 46) \
  X(Chapter26, 47) \
  X(Chapter27, 48) \
  X(Chapter28, 49) \
  X(Chapter29, 50) \
  X(Chapter30, 51) \
  X(Max, 52)
G_ENUM(Type_MissionDetail, int32_t, G_TYPE_MISSION_DETAIL_VALUES)
