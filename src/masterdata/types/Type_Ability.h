/*
 * Keeps the unit stats as one list of name and value pairs and passes that list to G_ENUM with
 * int32_t as the underlying type.
 */
#pragma once
// Unit stats; Max (48) is the size of every per-stat array. Value 37 has no member.

#include <cstdint>

#include "core/EnumNames.h"

// A stat added at the end takes 48 and moves Max to 49, which lengthens the arrays sized by it. A
// loop over the stats runs from 1 to 47 and also meets 37.
#define G_TYPE_ABILITY_VALUES(X) \
  X(None, 0) \
  X(Strength, 1) \
  X(Intelligence, 2) \
  X(Vitality, 3) \
  X(Wisdom, 4) \
  X(Concentration, 5) \
  X(HPMax, 6) \
  X(MPMax, 7) \
  X(RegenMp, 8) \
  X(PhysicAp, 9) \
  X(MagicAp, 10) \
  X(SoulAp, 11) \
  X(PhysicDp, 12) \
  X(MagicDp, 13) \
  X(SoulDp, 14) \
  X(PhysicAccuracy, 15) \
  X(MagicAccuracy, 16) \
  X(PhysicAvo, 17) \
  X(MagicAvo, 18) \
  X(PhysicCritical, 19) \
  X(MagicCritical, 20) \
  X(PhysicCriticalDamage, 21) \
  X(MagicCriticalDamage, 22) \
  X(ResistAbnormal, 23) \
  X(ResistFire, 24) \
  X(ResistWater, 25) \
  X(ResistTree, 26) \
  X(ResistHoly, 27) \
  X(ResistDark, 28) \
  X(AmplifyFire, 29) \
  X(AmplifyWater, 30) \
  X(AmplifyTree, 31) \
  X(AmplifyHoly, 32) \
  X(AmplifyDark, 33) \
  X(DotAp, 34) \
  X(DotDp, 35) \
  X(StealHP, 36) \
  X(DeckTime, 38) \
  X(PhysicCriticalRate, 39) \
  X(MagicCriticalRate, 40) \
  X(PhysicAvoRate, 41) \
  X(MagicAvoRate, 42) \
  X(Dmg1, 43) \
  X(Dmg2, 44) \
  X(PhysicAccuracyRate, 45) \
  X(MagicAccuracyRate, 46) \
  X(OpenRunSpeed, 47) \
  X(Max, 48)
G_ENUM(Type_Ability, int32_t, G_TYPE_ABILITY_VALUES)
