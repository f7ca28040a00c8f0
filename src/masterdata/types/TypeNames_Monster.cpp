// Name tables of the monster and NPC enumerations.

#include "masterdata/types/Type_Monster.h"
#include "masterdata/types/Type_MonsterAI.h"
#include "masterdata/types/Type_Monstersize.h"
#include "masterdata/types/Type_NPC.h"
#include "masterdata/types/Type_NpcState.h"

std::span<const EnumNameEntry> EnumNameEntries(Type_Monster) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Monster, None),
      G_ENUM_ENTRY(Type_Monster, Normal),
      G_ENUM_ENTRY(Type_Monster, Elite),
      G_ENUM_ENTRY(Type_Monster, Boss),
      G_ENUM_ENTRY(Type_Monster, Raid),
      G_ENUM_ENTRY(Type_Monster, Kavra),
      G_ENUM_ENTRY(Type_Monster, Escort),
      G_ENUM_ENTRY(Type_Monster, Defense),
      G_ENUM_ENTRY(Type_Monster, Object),
      G_ENUM_ENTRY(Type_Monster, Environment),
      G_ENUM_ENTRY(Type_Monster, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MonsterAI) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MonsterAI, None),
      G_ENUM_ENTRY(Type_MonsterAI, MeleeNormal),
      G_ENUM_ENTRY(Type_MonsterAI, MeleeSkill),
      G_ENUM_ENTRY(Type_MonsterAI, MageFix),
      G_ENUM_ENTRY(Type_MonsterAI, MageSkill),
      G_ENUM_ENTRY(Type_MonsterAI, MageLoiter),
      G_ENUM_ENTRY(Type_MonsterAI, Raid),
      G_ENUM_ENTRY(Type_MonsterAI, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Monstersize) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Monstersize, None),
      G_ENUM_ENTRY(Type_Monstersize, Small),
      G_ENUM_ENTRY(Type_Monstersize, Medium),
      G_ENUM_ENTRY(Type_Monstersize, Large),
      G_ENUM_ENTRY(Type_Monstersize, Gigantic),
      G_ENUM_ENTRY(Type_Monstersize, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_NPC) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_NPC, None),
      G_ENUM_ENTRY(Type_NPC, NPC_Quest),
      G_ENUM_ENTRY(Type_NPC, NPC_OpenFieldMonster),
      G_ENUM_ENTRY(Type_NPC, NPC_RelictBox),
      G_ENUM_ENTRY(Type_NPC, NPC_SecretShop),
      G_ENUM_ENTRY(Type_NPC, NPC_CardMaking),
      G_ENUM_ENTRY(Type_NPC, NPC_Adamantium),
      G_ENUM_ENTRY(Type_NPC, NPC_Environment),
      G_ENUM_ENTRY(Type_NPC, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_NpcState) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_NpcState, None),
      G_ENUM_ENTRY(Type_NpcState, State01),
      G_ENUM_ENTRY(Type_NpcState, State02),
      G_ENUM_ENTRY(Type_NpcState, State03),
      G_ENUM_ENTRY(Type_NpcState, State04),
      G_ENUM_ENTRY(Type_NpcState, State05),
      G_ENUM_ENTRY(Type_NpcState, State06),
      G_ENUM_ENTRY(Type_NpcState, State07),
      G_ENUM_ENTRY(Type_NpcState, State08),
      G_ENUM_ENTRY(Type_NpcState, State09),
      G_ENUM_ENTRY(Type_NpcState, State10),
      G_ENUM_ENTRY(Type_NpcState, Max),
  };
  return kEntries;
}
