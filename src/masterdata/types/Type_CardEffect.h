/*
 * Numbers the 25 kinds of effect line without a gap. A new kind belongs at 26 with Max moved to
 * 27, since one inserted in the middle would shift the number of every kind after it.
 */
#pragma once
// Kinds of the effect lines of a card.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_CARD_EFFECT_VALUES(X) \
  X(None, 0) \
  X(Attack, 1) \
  X(Probability, 2) \
  X(Decline, 3) \
  X(ElementReduce, 4) \
  X(Decrease, 5) \
  X(Distance, 6) \
  X(Range, 7) \
  X(EffectRange, 8) \
  X(KeepTime, 9) \
  X(HoldTime, 10) \
  X(KeepAttack, 11) \
  X(PeriodAttack, 12) \
  X(Increase, 13) \
  X(Enhance, 14) \
  X(ResistEnhance, 15) \
  X(ElementEnhance, 16) \
  X(Count, 17) \
  X(BloodSucking, 18) \
  X(PeriodHeal, 19) \
  X(Heal, 20) \
  X(AdditionDamage, 21) \
  X(AdditionCount, 22) \
  X(HealCount, 23) \
  X(DeleteCount, 24) \
  X(Reflection, 25) \
  X(Max, 26)
G_ENUM(Type_CardEffect, int32_t, G_TYPE_CARD_EFFECT_VALUES)
