#pragma once
// Kind of an aura.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Aura : int32_t {
  None = 0,
  Buff = 1,
  Debuff = 2,
  CC = 3,
  BlessingBuff = 4,
  ContentBuff = 5,
  TacticComboBuff = 6,
  SequenceBuff = 7,
  Max = 8,
};
G_ENUM_NAMES(Type_Aura)
