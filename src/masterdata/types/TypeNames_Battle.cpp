// Name tables of the ability, damage, aura and battle control enumerations.

#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_Dmg.h"
#include "masterdata/types/Type_AssassinDmg.h"
#include "masterdata/types/Type_Aura.h"
#include "masterdata/types/Type_AuraDetail.h"
#include "masterdata/types/Type_AuraUnique.h"
#include "masterdata/types/Type_AuraShader.h"
#include "masterdata/types/Type_BattleControl.h"
#include "masterdata/types/Type_BattleControlDefault.h"
#include "masterdata/types/Type_EffectTarget.h"

// Lists the enumerators of the battle enumerations with their names, one overload for each
// enumeration. A caller passes a value only to select the enumeration by its type, then walks the
// returned span or searches it. Each table is a constant array inside its function, so the spans
// stay valid for the whole run and callers must not free or change them. No overload depends on
// another or on an earlier call.
std::span<const EnumNameEntry> EnumNameEntries(Type_Ability) noexcept {
  // The resist and amplify groups list the elements in the same order, Fire, Water, Tree, Holy,
  // Dark, so matching entries lie five apart: ResistFire is at index 24 and AmplifyFire at 29. The
  // rate entries do not follow their base stats: PhysicCritical is at index 19 but
  // PhysicCriticalRate at 38, and the two accuracy rates come only after Dmg2.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Ability, None),
      G_ENUM_ENTRY(Type_Ability, Strength),
      G_ENUM_ENTRY(Type_Ability, Intelligence),
      G_ENUM_ENTRY(Type_Ability, Vitality),
      G_ENUM_ENTRY(Type_Ability, Wisdom),
      G_ENUM_ENTRY(Type_Ability, Concentration),
      G_ENUM_ENTRY(Type_Ability, HPMax),
      G_ENUM_ENTRY(Type_Ability, MPMax),
      G_ENUM_ENTRY(Type_Ability, RegenMp),
      G_ENUM_ENTRY(Type_Ability, PhysicAp),
      G_ENUM_ENTRY(Type_Ability, MagicAp),
      G_ENUM_ENTRY(Type_Ability, SoulAp),
      G_ENUM_ENTRY(Type_Ability, PhysicDp),
      G_ENUM_ENTRY(Type_Ability, MagicDp),
      G_ENUM_ENTRY(Type_Ability, SoulDp),
      G_ENUM_ENTRY(Type_Ability, PhysicAccuracy),
      G_ENUM_ENTRY(Type_Ability, MagicAccuracy),
      G_ENUM_ENTRY(Type_Ability, PhysicAvo),
      G_ENUM_ENTRY(Type_Ability, MagicAvo),
      G_ENUM_ENTRY(Type_Ability, PhysicCritical),
      G_ENUM_ENTRY(Type_Ability, MagicCritical),
      G_ENUM_ENTRY(Type_Ability, PhysicCriticalDamage),
      G_ENUM_ENTRY(Type_Ability, MagicCriticalDamage),
      G_ENUM_ENTRY(Type_Ability, ResistAbnormal),
      G_ENUM_ENTRY(Type_Ability, ResistFire),
      G_ENUM_ENTRY(Type_Ability, ResistWater),
      G_ENUM_ENTRY(Type_Ability, ResistTree),
      G_ENUM_ENTRY(Type_Ability, ResistHoly),
      G_ENUM_ENTRY(Type_Ability, ResistDark),
      G_ENUM_ENTRY(Type_Ability, AmplifyFire),
      G_ENUM_ENTRY(Type_Ability, AmplifyWater),
      G_ENUM_ENTRY(Type_Ability, AmplifyTree),
      G_ENUM_ENTRY(Type_Ability, AmplifyHoly),
      G_ENUM_ENTRY(Type_Ability, AmplifyDark),
      G_ENUM_ENTRY(Type_Ability, DotAp),
      G_ENUM_ENTRY(Type_Ability, DotDp),
      G_ENUM_ENTRY(Type_Ability, StealHP),
      G_ENUM_ENTRY(Type_Ability, DeckTime),
      G_ENUM_ENTRY(Type_Ability, PhysicCriticalRate),
      G_ENUM_ENTRY(Type_Ability, MagicCriticalRate),
      G_ENUM_ENTRY(Type_Ability, PhysicAvoRate),
      G_ENUM_ENTRY(Type_Ability, MagicAvoRate),
      G_ENUM_ENTRY(Type_Ability, Dmg1),
      G_ENUM_ENTRY(Type_Ability, Dmg2),
      G_ENUM_ENTRY(Type_Ability, PhysicAccuracyRate),
      G_ENUM_ENTRY(Type_Ability, MagicAccuracyRate),
      G_ENUM_ENTRY(Type_Ability, OpenRunSpeed),
      G_ENUM_ENTRY(Type_Ability, Max),
  };
  // The span takes its length from the array type, here 48 with None and Max, so a new entry needs
  // no count changed elsewhere in the function.
  return kEntries;
}

// The parameter has no name because only its type matters: passing Type_Dmg::None or Type_Dmg::Max
// gives the same four entries.
std::span<const EnumNameEntry> EnumNameEntries(Type_Dmg) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Dmg, None),
      G_ENUM_ENTRY(Type_Dmg, PhysicDmg),
      G_ENUM_ENTRY(Type_Dmg, MagicDmg),
      G_ENUM_ENTRY(Type_Dmg, Max),
  };
  return kEntries;
}

// Has the same shape as the Type_Dmg table, but the distinct enum type keeps the two overloads
// apart; a plain integer would not select either without a cast.
std::span<const EnumNameEntry> EnumNameEntries(Type_AssassinDmg) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_AssassinDmg, None),
      G_ENUM_ENTRY(Type_AssassinDmg, Melee),
      G_ENUM_ENTRY(Type_AssassinDmg, Range),
      G_ENUM_ENTRY(Type_AssassinDmg, Max),
  };
  return kEntries;
}

// Seven kinds between the two end entries. CC is an entry beside Debuff, not a part of it, so code
// that handles harmful auras by kind has to name both.
std::span<const EnumNameEntry> EnumNameEntries(Type_Aura) noexcept {
  // The array is constexpr, so it is initialised at compile time: the first call does no setup,
  // and calls from several threads read the same constant data.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Aura, None),
      G_ENUM_ENTRY(Type_Aura, Buff),
      G_ENUM_ENTRY(Type_Aura, Debuff),
      G_ENUM_ENTRY(Type_Aura, CC),
      G_ENUM_ENTRY(Type_Aura, BlessingBuff),
      G_ENUM_ENTRY(Type_Aura, ContentBuff),
      G_ENUM_ENTRY(Type_Aura, TacticComboBuff),
      G_ENUM_ENTRY(Type_Aura, SequenceBuff),
      G_ENUM_ENTRY(Type_Aura, Max),
  };
  return kEntries;
}

// Twelve detail kinds, 14 entries in all. They form a separate enumeration from Type_Aura, so a
// detail value has to be looked up here and not in the table above.
std::span<const EnumNameEntry> EnumNameEntries(Type_AuraDetail) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_AuraDetail, None),
      G_ENUM_ENTRY(Type_AuraDetail, KnockDown),
      G_ENUM_ENTRY(Type_AuraDetail, KnockBack),
      G_ENUM_ENTRY(Type_AuraDetail, ElectricShock),
      G_ENUM_ENTRY(Type_AuraDetail, Bind),
      G_ENUM_ENTRY(Type_AuraDetail, Stiffen),
      G_ENUM_ENTRY(Type_AuraDetail, Faint),
      G_ENUM_ENTRY(Type_AuraDetail, Float),
      G_ENUM_ENTRY(Type_AuraDetail, Frozen),
      G_ENUM_ENTRY(Type_AuraDetail, Fetter),
      G_ENUM_ENTRY(Type_AuraDetail, Silent),
      G_ENUM_ENTRY(Type_AuraDetail, Paralysis),
      G_ENUM_ENTRY(Type_AuraDetail, Petrifaction),
      G_ENUM_ENTRY(Type_AuraDetail, Max),
  };
  return kEntries;
}

// A single named effect stands between None and Max, so the span has three entries, and a loop
// over it must skip the two ends to reach FrostBlade alone.
std::span<const EnumNameEntry> EnumNameEntries(Type_AuraUnique) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_AuraUnique, None),
      G_ENUM_ENTRY(Type_AuraUnique, FrostBlade),
      G_ENUM_ENTRY(Type_AuraUnique, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_AuraShader) noexcept {
  // The debuff group starts Tree, Fire, Water while the buff group starts Fire, Water, Tree. A
  // position in one group therefore does not carry over to the other: the first debuff element is
  // Tree, the first buff element Fire. Match elements by enumerator, not by offset.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_AuraShader, None),
      G_ENUM_ENTRY(Type_AuraShader, ShaderFreez),
      G_ENUM_ENTRY(Type_AuraShader, ShaderDeBuffTree),
      G_ENUM_ENTRY(Type_AuraShader, ShaderDeBuffFire),
      G_ENUM_ENTRY(Type_AuraShader, ShaderDeBuffWater),
      G_ENUM_ENTRY(Type_AuraShader, ShaderDeBuffHoly),
      G_ENUM_ENTRY(Type_AuraShader, ShaderDeBuffDark),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffFire),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffWater),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffTree),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffHoly),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffDark),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffDrotection),
      G_ENUM_ENTRY(Type_AuraShader, ShaderBuffDefense),
      G_ENUM_ENTRY(Type_AuraShader, ShaderPetrifaction),
      G_ENUM_ENTRY(Type_AuraShader, Max),
  };
  return kEntries;
}

// Eight control kinds between None and Max. GroundTab and GroundFlick are separate entries, as are
// EnemyTab and MultipleEnemyTab, so a test for one of a pair does not cover the other.
std::span<const EnumNameEntry> EnumNameEntries(Type_BattleControl) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_BattleControl, None),
      G_ENUM_ENTRY(Type_BattleControl, AllyTab),
      G_ENUM_ENTRY(Type_BattleControl, EnemyTab),
      G_ENUM_ENTRY(Type_BattleControl, SummonTab),
      G_ENUM_ENTRY(Type_BattleControl, GroundTab),
      G_ENUM_ENTRY(Type_BattleControl, GroundFlick),
      G_ENUM_ENTRY(Type_BattleControl, ChargingHold),
      G_ENUM_ENTRY(Type_BattleControl, MultipleEnemyTab),
      G_ENUM_ENTRY(Type_BattleControl, SelfCast),
      G_ENUM_ENTRY(Type_BattleControl, Max),
  };
  return kEntries;
}

// Self and SelfPosition are separate entries, as are RandomTarget, RandomPosition and
// RandomSummon; a name has to be matched whole, since a match on its beginning would take Self for
// SelfPosition.
std::span<const EnumNameEntry> EnumNameEntries(Type_BattleControlDefault) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_BattleControlDefault, None),
      G_ENUM_ENTRY(Type_BattleControlDefault, CurrentTarget),
      G_ENUM_ENTRY(Type_BattleControlDefault, RandomTarget),
      G_ENUM_ENTRY(Type_BattleControlDefault, Self),
      G_ENUM_ENTRY(Type_BattleControlDefault, FrontDirection),
      G_ENUM_ENTRY(Type_BattleControlDefault, SelfPosition),
      G_ENUM_ENTRY(Type_BattleControlDefault, RandomPosition),
      G_ENUM_ENTRY(Type_BattleControlDefault, RandomSummon),
      G_ENUM_ENTRY(Type_BattleControlDefault, Max),
  };
  return kEntries;
}

// AllyNonself, Ally and Self are three separate entries, and All is a real target kind placed
// before Max; it is not an end mark, so a walk that stops at All would lose nothing but Max.
std::span<const EnumNameEntry> EnumNameEntries(Type_EffectTarget) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_EffectTarget, None),
      G_ENUM_ENTRY(Type_EffectTarget, AllyNonself),
      G_ENUM_ENTRY(Type_EffectTarget, Ally),
      G_ENUM_ENTRY(Type_EffectTarget, Self),
      G_ENUM_ENTRY(Type_EffectTarget, Enemy),
      G_ENUM_ENTRY(Type_EffectTarget, Summon),
      G_ENUM_ENTRY(Type_EffectTarget, All),
      G_ENUM_ENTRY(Type_EffectTarget, Max),
  };
  return kEntries;
}
