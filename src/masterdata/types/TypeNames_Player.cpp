// Name tables of the job, guild, military rank and membership enumerations.

#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_GuildKavra.h"
#include "masterdata/types/Type_GuildMark.h"
#include "masterdata/types/Type_GuildPosition.h"
#include "masterdata/types/Type_MilitaryRank.h"
#include "masterdata/types/Type_MembershipBenefit.h"
#include "masterdata/types/Type_MembershipGrade.h"

std::span<const EnumNameEntry> EnumNameEntries(Type_Job) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Job, None),
      G_ENUM_ENTRY(Type_Job, Warrior),
      G_ENUM_ENTRY(Type_Job, Magician),
      G_ENUM_ENTRY(Type_Job, Assassin),
      G_ENUM_ENTRY(Type_Job, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_GuildKavra) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_GuildKavra, None),
      G_ENUM_ENTRY(Type_GuildKavra, NormalGuild),
      G_ENUM_ENTRY(Type_GuildKavra, KavraGuild),
      G_ENUM_ENTRY(Type_GuildKavra, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_GuildMark) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_GuildMark, None),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark01),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark02),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark03),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark04),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark05),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark06),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark07),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark08),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark09),
      G_ENUM_ENTRY(Type_GuildMark, GuildMark10),
      G_ENUM_ENTRY(Type_GuildMark, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_GuildPosition) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_GuildPosition, None),
      G_ENUM_ENTRY(Type_GuildPosition, GuildMaster),
      G_ENUM_ENTRY(Type_GuildPosition, GuildViceMaster),
      G_ENUM_ENTRY(Type_GuildPosition, GuildMember),
      G_ENUM_ENTRY(Type_GuildPosition, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MilitaryRank) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MilitaryRank, None),
      G_ENUM_ENTRY(Type_MilitaryRank, TrainingSoldier),
      G_ENUM_ENTRY(Type_MilitaryRank, GuardSoldier),
      G_ENUM_ENTRY(Type_MilitaryRank, CombatSoldier),
      G_ENUM_ENTRY(Type_MilitaryRank, LightInfantry),
      G_ENUM_ENTRY(Type_MilitaryRank, HeavyInfantry),
      G_ENUM_ENTRY(Type_MilitaryRank, SemiKnight),
      G_ENUM_ENTRY(Type_MilitaryRank, Knight),
      G_ENUM_ENTRY(Type_MilitaryRank, KnightMaster),
      G_ENUM_ENTRY(Type_MilitaryRank, RoyalGuardian),
      G_ENUM_ENTRY(Type_MilitaryRank, RoyalGuardLeader),
      G_ENUM_ENTRY(Type_MilitaryRank, RoyalGuardMaster),
      G_ENUM_ENTRY(Type_MilitaryRank, CaptainRoyalGuard),
      G_ENUM_ENTRY(Type_MilitaryRank, KingGuardian),
      G_ENUM_ENTRY(Type_MilitaryRank, KingGuardOfficer),
      G_ENUM_ENTRY(Type_MilitaryRank, Commander),
      G_ENUM_ENTRY(Type_MilitaryRank, GrandCommander),
      G_ENUM_ENTRY(Type_MilitaryRank, Admiral),
      G_ENUM_ENTRY(Type_MilitaryRank, GrandAdmiral),
      G_ENUM_ENTRY(Type_MilitaryRank, General),
      G_ENUM_ENTRY(Type_MilitaryRank, GrandGeneral),
      G_ENUM_ENTRY(Type_MilitaryRank, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MembershipBenefit) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MembershipBenefit, None),
      G_ENUM_ENTRY(Type_MembershipBenefit, StatPlus),
      G_ENUM_ENTRY(Type_MembershipBenefit, GoldPlus),
      G_ENUM_ENTRY(Type_MembershipBenefit, OneCardPlus),
      G_ENUM_ENTRY(Type_MembershipBenefit, EXPPlus),
      G_ENUM_ENTRY(Type_MembershipBenefit, VipAttendance),
      G_ENUM_ENTRY(Type_MembershipBenefit, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MembershipGrade) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MembershipGrade, None),
      G_ENUM_ENTRY(Type_MembershipGrade, Normal),
      G_ENUM_ENTRY(Type_MembershipGrade, Silver),
      G_ENUM_ENTRY(Type_MembershipGrade, Gold),
      G_ENUM_ENTRY(Type_MembershipGrade, Prime),
      G_ENUM_ENTRY(Type_MembershipGrade, Majesty),
      G_ENUM_ENTRY(Type_MembershipGrade, Royal),
      G_ENUM_ENTRY(Type_MembershipGrade, Max),
  };
  return kEntries;
}
