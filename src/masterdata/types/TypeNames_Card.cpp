// Name tables of the card and spell usage enumerations.

#include "masterdata/types/Type_CardRare.h"
#include "masterdata/types/Type_CardIllust.h"
#include "masterdata/types/Type_CardFaction.h"
#include "masterdata/types/Type_School.h"
#include "masterdata/types/Type_SpellUsage.h"
#include "masterdata/types/Type_CardEffect.h"
#include "masterdata/types/Type_CardCondition.h"
#include "masterdata/types/Type_CardInven.h"
#include "masterdata/types/Type_CardMaking.h"
#include "masterdata/types/Type_SpellGuide.h"
#include "masterdata/types/Type_SpellCastingCondition.h"

// Lists the enumerators of the card and spell enumerations with their names, for callers that walk
// an enumeration or search it by name or value. Overload resolution on the enum type chooses the
// table, and the value passed plays no part. Names such as None, Attack and Heal occur in more
// than one table, so a name means something only together with its enumeration. Each function
// returns a view of its own constant array, with no shared state and no required order of calls.
std::span<const EnumNameEntry> EnumNameEntries(Type_CardRare) noexcept {
  // Five rarities between None and Max. Rare is the first of them and also part of the
  // enumeration's own name, so Type_CardRare::Rare is one rarity, not the whole set.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardRare, None),
      G_ENUM_ENTRY(Type_CardRare, Rare),
      G_ENUM_ENTRY(Type_CardRare, Hero),
      G_ENUM_ENTRY(Type_CardRare, Legend),
      G_ENUM_ENTRY(Type_CardRare, Immortal),
      G_ENUM_ENTRY(Type_CardRare, Myth),
      G_ENUM_ENTRY(Type_CardRare, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_CardIllust) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardIllust, None),
      G_ENUM_ENTRY(Type_CardIllust, OriginalCard),
      G_ENUM_ENTRY(Type_CardIllust, IllustCard),
      G_ENUM_ENTRY(Type_CardIllust, Max),
  };
  return kEntries;
}

// Nine factions and the two end entries, 11 in all; a list of factions built from this span has to
// leave out None and Max.
std::span<const EnumNameEntry> EnumNameEntries(Type_CardFaction) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardFaction, None),
      G_ENUM_ENTRY(Type_CardFaction, Magic),
      G_ENUM_ENTRY(Type_CardFaction, Rage),
      G_ENUM_ENTRY(Type_CardFaction, Aegis),
      G_ENUM_ENTRY(Type_CardFaction, Stream),
      G_ENUM_ENTRY(Type_CardFaction, Express),
      G_ENUM_ENTRY(Type_CardFaction, Words),
      G_ENUM_ENTRY(Type_CardFaction, Scheme),
      G_ENUM_ENTRY(Type_CardFaction, SuddenAttack),
      G_ENUM_ENTRY(Type_CardFaction, MartialArts),
      G_ENUM_ENTRY(Type_CardFaction, Max),
  };
  return kEntries;
}

// None and Nothing are two different entries, so a test against None does not catch Nothing. The
// five elements follow from index 2 in the order Fire, Water, Tree, Holy, Dark, the same order as
// the resist and amplify entries of Type_Ability.
std::span<const EnumNameEntry> EnumNameEntries(Type_School) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_School, None),
      G_ENUM_ENTRY(Type_School, Nothing),
      G_ENUM_ENTRY(Type_School, Fire),
      G_ENUM_ENTRY(Type_School, Water),
      G_ENUM_ENTRY(Type_School, Tree),
      G_ENUM_ENTRY(Type_School, Holy),
      G_ENUM_ENTRY(Type_School, Dark),
      G_ENUM_ENTRY(Type_School, Max),
  };
  return kEntries;
}

// Attack is also an enumerator of Type_CardEffect; the scope in each entry keeps them apart, but a
// search by bare name must use the right table.
std::span<const EnumNameEntry> EnumNameEntries(Type_SpellUsage) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_SpellUsage, None),
      G_ENUM_ENTRY(Type_SpellUsage, Attack),
      G_ENUM_ENTRY(Type_SpellUsage, Defence),
      G_ENUM_ENTRY(Type_SpellUsage, Special),
      G_ENUM_ENTRY(Type_SpellUsage, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_CardEffect) noexcept {
  // Count at index 17 is an ordinary effect, not the number of entries: nine more follow it, up to
  // Max at index 26. A loop that took Count as its end would miss BloodSucking, the heals and
  // Reflection.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardEffect, None),
      G_ENUM_ENTRY(Type_CardEffect, Attack),
      G_ENUM_ENTRY(Type_CardEffect, Probability),
      G_ENUM_ENTRY(Type_CardEffect, Decline),
      G_ENUM_ENTRY(Type_CardEffect, ElementReduce),
      G_ENUM_ENTRY(Type_CardEffect, Decrease),
      G_ENUM_ENTRY(Type_CardEffect, Distance),
      G_ENUM_ENTRY(Type_CardEffect, Range),
      G_ENUM_ENTRY(Type_CardEffect, EffectRange),
      G_ENUM_ENTRY(Type_CardEffect, KeepTime),
      G_ENUM_ENTRY(Type_CardEffect, HoldTime),
      G_ENUM_ENTRY(Type_CardEffect, KeepAttack),
      G_ENUM_ENTRY(Type_CardEffect, PeriodAttack),
      G_ENUM_ENTRY(Type_CardEffect, Increase),
      G_ENUM_ENTRY(Type_CardEffect, Enhance),
      G_ENUM_ENTRY(Type_CardEffect, ResistEnhance),
      G_ENUM_ENTRY(Type_CardEffect, ElementEnhance),
      G_ENUM_ENTRY(Type_CardEffect, Count),
      G_ENUM_ENTRY(Type_CardEffect, BloodSucking),
      G_ENUM_ENTRY(Type_CardEffect, PeriodHeal),
      G_ENUM_ENTRY(Type_CardEffect, Heal),
      G_ENUM_ENTRY(Type_CardEffect, AdditionDamage),
      G_ENUM_ENTRY(Type_CardEffect, AdditionCount),
      G_ENUM_ENTRY(Type_CardEffect, HealCount),
      G_ENUM_ENTRY(Type_CardEffect, DeleteCount),
      G_ENUM_ENTRY(Type_CardEffect, Reflection),
      G_ENUM_ENTRY(Type_CardEffect, Max),
  };
  // The view covers all 27 entries and does not own them; a caller may keep it, as the array lasts
  // until the program ends.
  return kEntries;
}

// Heal here is a condition, separate from the effect Heal in Type_CardEffect. The two are of
// different types, so one cannot stand in for the other without a cast.
std::span<const EnumNameEntry> EnumNameEntries(Type_CardCondition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardCondition, None),
      G_ENUM_ENTRY(Type_CardCondition, Heal),
      G_ENUM_ENTRY(Type_CardCondition, ManaHeal),
      G_ENUM_ENTRY(Type_CardCondition, FullHand),
      G_ENUM_ENTRY(Type_CardCondition, Revolution),
      G_ENUM_ENTRY(Type_CardCondition, Max),
  };
  return kEntries;
}

// Card is the sole entry between None and Max, so the span has three entries although the
// enumeration has one kind to offer.
std::span<const EnumNameEntry> EnumNameEntries(Type_CardInven) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardInven, None),
      G_ENUM_ENTRY(Type_CardInven, Card),
      G_ENUM_ENTRY(Type_CardInven, Max),
  };
  return kEntries;
}

// MakingOnly and Makingable are separate values, so code that asks whether a card can be made has
// to consider both and not just the second.
std::span<const EnumNameEntry> EnumNameEntries(Type_CardMaking) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_CardMaking, None),
      G_ENUM_ENTRY(Type_CardMaking, MakingOnly),
      G_ENUM_ENTRY(Type_CardMaking, Makingable),
      G_ENUM_ENTRY(Type_CardMaking, Max),
  };
  return kEntries;
}

// TargetCircle is the beginning of TargetCircleFollow, and Circle is contained in three other
// names, HalfCircle among them. Compare whole names: a search for a part of the text would find
// the wrong shape.
std::span<const EnumNameEntry> EnumNameEntries(Type_SpellGuide) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_SpellGuide, None),
      G_ENUM_ENTRY(Type_SpellGuide, Circle),
      G_ENUM_ENTRY(Type_SpellGuide, HalfCircle),
      G_ENUM_ENTRY(Type_SpellGuide, Square),
      G_ENUM_ENTRY(Type_SpellGuide, Rush),
      G_ENUM_ENTRY(Type_SpellGuide, TargetCircle),
      G_ENUM_ENTRY(Type_SpellGuide, TargetCircleFollow),
      G_ENUM_ENTRY(Type_SpellGuide, Max),
  };
  return kEntries;
}

// The two ready conditions are spelled AttackReady and DefenseReady, while Type_SpellUsage has
// Defence with a c; a name taken from one table cannot be turned into the other by adding Ready.
std::span<const EnumNameEntry> EnumNameEntries(Type_SpellCastingCondition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_SpellCastingCondition, None),
      G_ENUM_ENTRY(Type_SpellCastingCondition, AttackReady),
      G_ENUM_ENTRY(Type_SpellCastingCondition, DefenseReady),
      G_ENUM_ENTRY(Type_SpellCastingCondition, Max),
  };
  return kEntries;
}
