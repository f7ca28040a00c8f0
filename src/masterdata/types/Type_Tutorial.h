/*
 * Trigger events are numbered in blocks: phases from 1, windows from 11, levels and quests from
 * 21. Numbers such as 3 or 13 have no member.
 */
#pragma once
// Events that trigger a guide tutorial.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_TUTORIAL_VALUES(X) \
  X(None, 0) \
  X(PhaseEnter, 1) \
  X(PhaseClose, 2) \
  X(UIOpen, 11) \
  X(UIClose, 12) \
  X(LevelAchive, 21) \
  X(QuestAchive, 22) \
  X(QuestAccept, 23) \
  X(Max, 24)
G_ENUM(Type_Tutorial, int32_t, G_TYPE_TUTORIAL_VALUES)
