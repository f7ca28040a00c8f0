#pragma once
// Events that trigger a guide tutorial.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Tutorial : int32_t {
  None = 0,
  PhaseEnter = 1,
  PhaseClose = 2,
  UIOpen = 11,
  UIClose = 12,
  LevelAchive = 21,
  QuestAchive = 22,
  QuestAccept = 23,
  Max = 24,
};
G_ENUM_NAMES(Type_Tutorial)
