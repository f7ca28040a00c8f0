#pragma once
// The commands every head-up display takes through GHUDMgr::Command, each with
// one boxed argument; a display ignores the commands it does not list.

#include <cstdint>

#include "core/EnumNames.h"

#define G_GUIHUD_COMMAND_VALUES(X) \
  X(Battle_Show, 0)                \
  X(Battle_Hide, 1)                \
  X(CardRefresh, 2)                \
  X(LevelUpMessage, 3)             \
  X(QuestPopUpShow, 4)             \
  X(QuestPopUpUpdate, 5)           \
  X(QuestBeginTitleShow, 6)        \
  X(QuestEndTitleShow, 7)          \
  X(FiledNameUpdate, 8)            \
  X(UnitUpdate, 9)                 \
  X(TimmerUpdate, 10)              \
  X(UnitDataReset, 11)             \
  X(AutoSpell_Hide, 12)            \
  X(AutoSpell_Show, 13)            \
  X(ShowUI_MissionPopUp, 14)       \
  X(ShowUI_Timmer, 15)             \
  X(HideUI_MissionPopUp, 16)       \
  X(HideUI_Timmer, 17)             \
  X(MpRegen, 18)                   \
  X(ShowHotTime, 19)               \
  X(HideHotTime, 20)               \
  X(MissionPopUpUpdate, 21)        \
  X(VisibleOptionBtn, 22)          \
  X(ChangeOppositeData, 23)        \
  X(ChangeRaidPhase, 24)
G_ENUM(GUIHUD_Command, int32_t, G_GUIHUD_COMMAND_VALUES)
