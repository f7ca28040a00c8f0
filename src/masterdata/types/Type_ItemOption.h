/*
 * Numbers the 49 item options in one list. Related options do not always sit together: the
 * immunities are 29, 30 and 39 to 45, and the on-hit chances 26 to 28 and 46 to 49, so a range
 * test has to cover both blocks.
 */
#pragma once
// Kinds of item option (an integer first value and a float second value).

#include <cstdint>

#include "core/EnumNames.h"

// The elements run Fire, Water, Tree, Holy, Dark in both blocks, so a resist option is its amplify
// option plus 5: AmplifyTreeIncrease is 7, ResistTreeIncrease 12. Type_Ability has the resist
// stats first, at 24 to 28.
#define G_TYPE_ITEM_OPTION_VALUES(X) \
  X(None, 0) \
  X(StatMod, 1) \
  X(AllStatMod, 2) \
  X(ModAllAmplify, 3) \
  X(ModAllResist, 4) \
  X(AmplifyFireIncrease, 5) \
  X(AmplifyWaterIncrease, 6) \
  X(AmplifyTreeIncrease, 7) \
  X(AmplifyHolyIncrease, 8) \
  X(AmplifyDarkIncrease, 9) \
  X(ResistFireIncrease, 10) \
  X(ResistWaterIncrease, 11) \
  X(ResistTreeIncrease, 12) \
  X(ResistHolyIncrease, 13) \
  X(ResistDarkIncrease, 14) \
  X(ModPhysicDamage, 15) \
  X(ModMagicDamage, 16) \
  X(ModSoulDamage, 17) \
  X(ModPhysicDamageTakenPercent, 18) \
  X(ModMagicDamageTakenPercent, 19) \
  X(ModSoulDamageTakenPercent, 20) \
  X(ModDamageTakenByMonster, 21) \
  X(ModIncreaseDamageByMonster, 22) \
  X(ModIncreaseMoveSpeed, 23) \
  X(ModIncreaseGoldPercent, 24) \
  X(ModIncreaseXPPercent, 25) \
  X(ModChanceBlindOnHit, 26) \
  X(ModChanceFaintOnHit, 27) \
  X(ModChanceParalysisOnHit, 28) \
  X(CCImmunityFrozen, 29) \
  X(CCImmunityParalysis, 30) \
  X(ModRegenHp, 31) \
  X(RecoverHpOnKilled, 32) \
  X(IncreasePVPDamage, 33) \
  X(DecreasesPVPDamage, 34) \
  X(IncreaseSingleDamage, 35) \
  X(DecreasesSingleDamage, 36) \
  X(IncreaseAreaDamage, 37) \
  X(DecreasesAreaDamage, 38) \
  X(CCImmunityFloat, 39) \
  X(CCImmunitySilent, 40) \
  X(CCImmunityFetter, 41) \
  X(CCImmunityKnockDown, 42) \
  X(CCImmunityKnockBack, 43) \
  X(CCImmunityPetrifaction, 44) \
  X(CCImmunityFaint, 45) \
  X(ModChancePetrifactionOnHit, 46) \
  X(ModChanceFrozenOnHit, 47) \
  X(ModChanceFetterOnHit, 48) \
  X(ModChanceSilentOnHit, 49) \
  X(Max, 50)
G_ENUM(Type_ItemOption, int32_t, G_TYPE_ITEM_OPTION_VALUES)
