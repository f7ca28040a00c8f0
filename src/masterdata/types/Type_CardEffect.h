#pragma once
// Kinds of the effect lines of a card.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_CardEffect : int32_t {
  None = 0,
  Attack = 1,
  Probability = 2,
  Decline = 3,
  ElementReduce = 4,
  Decrease = 5,
  Distance = 6,
  Range = 7,
  EffectRange = 8,
  KeepTime = 9,
  HoldTime = 10,
  KeepAttack = 11,
  PeriodAttack = 12,
  Increase = 13,
  Enhance = 14,
  ResistEnhance = 15,
  ElementEnhance = 16,
  Count = 17,
  BloodSucking = 18,
  PeriodHeal = 19,
  Heal = 20,
  AdditionDamage = 21,
  AdditionCount = 22,
  HealCount = 23,
  DeleteCount = 24,
  Reflection = 25,
  Max = 26,
};
G_ENUM_NAMES(Type_CardEffect)
