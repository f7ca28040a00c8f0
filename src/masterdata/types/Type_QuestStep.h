/*
 * Quest steps are numbered in order of progress, so a later step compares greater than an earlier
 * one.
 */
#pragma once
// Steps of a quest.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_QUEST_STEP_VALUES(X) \
  X(None, 0) \
  X(StandbyAccept, 1) \
  X(Progress, 2) \
  X(StandbyComplete, 3) \
  X(Max, 4)
G_ENUM(Type_QuestStep, int32_t, G_TYPE_QUEST_STEP_VALUES)
