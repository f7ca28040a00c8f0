#pragma once
// Chat channels (1 to 6) and the colour roles of chat texts.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Chat : int32_t {
  None = 0,
  Normal = 1,
  Whisper = 2,
  Party = 3,
  Guild = 4,
  Battle = 5,
  System = 6,
  User = 7,
  Enemy = 8,
  Friend = 9,
  Spell = 10,
  Buff = 11,
  Debuff = 12,
  Who = 13,
  Where = 14,
  What = 15,
  Notice = 16,
  Tip = 17,
  Event = 18,
  Error = 19,
  Max = 20,
};
G_ENUM_NAMES(Type_Chat)
