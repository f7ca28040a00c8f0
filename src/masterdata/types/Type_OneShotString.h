/*
 * The list below gives each floating text a fixed number and a name, and G_ENUM builds the enum
 * from it. The numbers fall into two separate ranges, so code that walks or sizes by number has to
 * allow for the hole between them.
 */
#pragma once
// Short texts floated over units: buffs, debuffs, crowd control (0 to 66) and three reaction words (301 to 303).

#include <cstdint>

#include "core/EnumNames.h"

// The order groups the members by prefix: Buff_ runs from 2 to 38, Debuff_ from 39 to 55 and CC_
// from 56 to 66, while Strength, at 1, has no prefix. Inserting a member in the middle would shift
// these bounds. No member has a number from 67 to 300, so Max is an upper bound and not a count: a
// table indexed by value needs 304 slots for 70 entries, None included.
#define G_TYPE_ONE_SHOT_STRING_VALUES(X) \
  X(None, 0) \
  X(Strength, 1) \
  X(Buff_BloodSucker, 2) \
  X(Buff_ExpUp, 3) \
  X(Buff_GoldUp, 4) \
  X(Buff_PhyAttackUp, 5) \
  X(Buff_MagAttackUp, 6) \
  X(Buff_Vision, 7) \
  X(Buff_ArmorBody, 8) \
  X(Buff_FrozenAmor, 9) \
  X(Buff_NoPoison, 10) \
  X(Buff_Untouchble, 11) \
  X(Buff_DurationFire, 12) \
  X(Buff_DurationTree, 13) \
  X(Buff_ChangeToTree, 14) \
  X(Buff_ChangeToFire, 15) \
  X(Buff_ChangeToLight, 16) \
  X(Buff_ChangeToWater, 17) \
  X(Buff_ChangeToDark, 18) \
  X(Buff_DamageReflect, 19) \
  X(Buff_Transparency, 20) \
  X(Buff_NoDamageArmor, 21) \
  X(Buff_Protection, 22) \
  X(Buff_PhyDamageProtection, 23) \
  X(Buff_RiseMaxHP, 24) \
  X(Buff_PhyCritical, 25) \
  X(Buff_Heal, 26) \
  X(Buff_Undertaker, 27) \
  X(Buff_Flame, 28) \
  X(Buff_IceSword, 29) \
  X(Buff_RevivalFocast, 30) \
  X(Buff_LifeSay, 31) \
  X(Buff_GodStatue, 32) \
  X(Buff_LightCurtain, 33) \
  X(Buff_RotCircle, 34) \
  X(Buff_LandSymbol, 35) \
  X(Buff_MadBomber, 36) \
  X(Buff_PoisonSpread, 37) \
  X(Buff_SteamPack, 38) \
  X(Debuff_Pressure, 39) \
  X(Debuff_HitDown, 40) \
  X(Debuff_MagDefenseDown, 41) \
  X(Debuff_PhyDefenseDown, 42) \
  X(Debuff_DarkBug, 43) \
  X(Debuff_FearTree, 44) \
  X(Debuff_FearFire, 45) \
  X(Debuff_FearLight, 46) \
  X(Debuff_MaxMPDown, 47) \
  X(Debuff_Burn, 48) \
  X(Debuff_Panic, 49) \
  X(Debuff_Rot, 50) \
  X(Debuff_Blood, 51) \
  X(Debuff_NaturePoison, 52) \
  X(Debuff_IceTrap, 53) \
  X(Debuff_IceBurn, 54) \
  X(Debuff_Slow, 55) \
  X(CC_KnockDown, 56) \
  X(CC_KnockBack, 57) \
  X(CC_ElectricShock, 58) \
  X(CC_Bind, 59) \
  X(CC_Stiffen, 60) \
  X(CC_Faint, 61) \
  X(CC_Float, 62) \
  X(CC_Frozen, 63) \
  X(CC_Fetter, 64) \
  X(CC_Silent, 65) \
  X(CC_Paralysis, 66) \
  X(avoid, 301) \
  X(resist, 302) \
  X(ignore, 303) \
  X(Max, 304)
G_ENUM(Type_OneShotString, int32_t, G_TYPE_ONE_SHOT_STRING_VALUES)
