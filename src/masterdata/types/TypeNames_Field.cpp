// Name tables of the field, mode and stage enumerations.

#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_Mode.h"
#include "masterdata/types/Type_ModeStage.h"
#include "masterdata/types/Type_OpenField.h"
#include "masterdata/types/Type_ScenarioField.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_DifficultyParty.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "masterdata/types/Type_StageMission.h"
#include "masterdata/types/Type_Weekday.h"
#include "masterdata/types/Type_Challenge.h"

// Lets a caller walk the rows of a field, mode, stage, entry or weekday enum by passing any value
// of that enum. Overload resolution picks the table from the static type, and the bodies never
// read the argument. What comes back is a non-owning view of read-only rows with static lifetime,
// so a caller may keep it but must not free it. No overload calls another or changes anything, so
// no setup is needed.
std::span<const EnumNameEntry> EnumNameEntries(Type_Field) noexcept {
  // A constexpr table is initialised at compile time, so a static initialiser in another source
  // file can use it without depending on initialisation order.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Field, None),
      G_ENUM_ENTRY(Type_Field, WorldField),
      G_ENUM_ENTRY(Type_Field, BattleField),
      G_ENUM_ENTRY(Type_Field, RaidField),
      G_ENUM_ENTRY(Type_Field, TrainField),
      G_ENUM_ENTRY(Type_Field, PVPField),
      G_ENUM_ENTRY(Type_Field, ArenaField),
      G_ENUM_ENTRY(Type_Field, ScrimmageField),
      G_ENUM_ENTRY(Type_Field, GuildBattleField),
      G_ENUM_ENTRY(Type_Field, WeekdayField),
      G_ENUM_ENTRY(Type_Field, TutorialField),
      G_ENUM_ENTRY(Type_Field, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Mode) noexcept {
  // Some names resemble those of Type_Field, but the lists do not run in step: Raid is at index 1
  // here while RaidField is at index 3 there. An index into one table means nothing in the other.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Mode, None),
      G_ENUM_ENTRY(Type_Mode, Raid),
      G_ENUM_ENTRY(Type_Mode, Arena),
      G_ENUM_ENTRY(Type_Mode, FreeFight),
      G_ENUM_ENTRY(Type_Mode, Train),
      G_ENUM_ENTRY(Type_Mode, GuildBattle),
      G_ENUM_ENTRY(Type_Mode, WeekDayDungeon),
      G_ENUM_ENTRY(Type_Mode, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ModeStage) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ModeStage, None),
      G_ENUM_ENTRY(Type_ModeStage, Escort),
      G_ENUM_ENTRY(Type_ModeStage, Defense),
      G_ENUM_ENTRY(Type_ModeStage, Destroy),
      G_ENUM_ENTRY(Type_ModeStage, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_OpenField) noexcept {
  // RaidField, TrainField, PVPField and ArenaField also exist in Type_Field, at indexes 3 to 6
  // there and 2 to 5 here, so matching rows of the two tables by position pairs the wrong ones.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_OpenField, None),
      G_ENUM_ENTRY(Type_OpenField, Scenario),
      G_ENUM_ENTRY(Type_OpenField, RaidField),
      G_ENUM_ENTRY(Type_OpenField, TrainField),
      G_ENUM_ENTRY(Type_OpenField, PVPField),
      G_ENUM_ENTRY(Type_OpenField, ArenaField),
      G_ENUM_ENTRY(Type_OpenField, Merchant),
      G_ENUM_ENTRY(Type_OpenField, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_ScenarioField) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_ScenarioField, None),
      G_ENUM_ENTRY(Type_ScenarioField, StoneDesert),
      G_ENUM_ENTRY(Type_ScenarioField, Underground),
      G_ENUM_ENTRY(Type_ScenarioField, OutsideCastle),
      G_ENUM_ENTRY(Type_ScenarioField, UngarHighland),
      G_ENUM_ENTRY(Type_ScenarioField, ChaosLand),
      G_ENUM_ENTRY(Type_ScenarioField, LostCastle),
      G_ENUM_ENTRY(Type_ScenarioField, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_DifficultyBattle) noexcept {
  // Of the 5 rows, None and Max are ordinary entries too: code that wants just Normal, Hard and
  // Hell has to leave out the first and the last.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_DifficultyBattle, None),
      G_ENUM_ENTRY(Type_DifficultyBattle, Normal),
      G_ENUM_ENTRY(Type_DifficultyBattle, Hard),
      G_ENUM_ENTRY(Type_DifficultyBattle, Hell),
      G_ENUM_ENTRY(Type_DifficultyBattle, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_DifficultyParty) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_DifficultyParty, None),
      G_ENUM_ENTRY(Type_DifficultyParty, PartyOne),
      G_ENUM_ENTRY(Type_DifficultyParty, PartyTwo),
      G_ENUM_ENTRY(Type_DifficultyParty, PartyThree),
      G_ENUM_ENTRY(Type_DifficultyParty, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_EntryMember) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_EntryMember, None),
      G_ENUM_ENTRY(Type_EntryMember, Player),
      G_ENUM_ENTRY(Type_EntryMember, GM),
      G_ENUM_ENTRY(Type_EntryMember, Account),
      G_ENUM_ENTRY(Type_EntryMember, Group),
      G_ENUM_ENTRY(Type_EntryMember, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_EntryMemberStatus) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_EntryMemberStatus, None),
      G_ENUM_ENTRY(Type_EntryMemberStatus, Preparing),
      G_ENUM_ENTRY(Type_EntryMemberStatus, Ready),
      G_ENUM_ENTRY(Type_EntryMemberStatus, Reject),
      G_ENUM_ENTRY(Type_EntryMemberStatus, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_StageMission) noexcept {
  // Defence has a c here, while Type_ModeStage has Defense with an s; Escort is the same in both.
  // An exact name comparison across the two enums therefore matches Escort but not the other.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_StageMission, None),
      G_ENUM_ENTRY(Type_StageMission, Basic),
      G_ENUM_ENTRY(Type_StageMission, Escort),
      G_ENUM_ENTRY(Type_StageMission, Defence),
      G_ENUM_ENTRY(Type_StageMission, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Weekday) noexcept {
  // The seven days take indexes 1 to 7, Monday first, and First_Weekly and Second_Weekly follow at
  // 8 and 9. A loop over days must stop after Sun. The C library's tm_wday counts from Sunday as
  // 0, so it cannot serve as an index into this list.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Weekday, None),
      G_ENUM_ENTRY(Type_Weekday, Mon),
      G_ENUM_ENTRY(Type_Weekday, Tue),
      G_ENUM_ENTRY(Type_Weekday, Wed),
      G_ENUM_ENTRY(Type_Weekday, Thu),
      G_ENUM_ENTRY(Type_Weekday, Fri),
      G_ENUM_ENTRY(Type_Weekday, Sat),
      G_ENUM_ENTRY(Type_Weekday, Sun),
      G_ENUM_ENTRY(Type_Weekday, First_Weekly),
      G_ENUM_ENTRY(Type_Weekday, Second_Weekly),
      G_ENUM_ENTRY(Type_Weekday, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_Challenge) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Challenge, None),
      G_ENUM_ENTRY(Type_Challenge, OpenField),
      G_ENUM_ENTRY(Type_Challenge, Mode),
      G_ENUM_ENTRY(Type_Challenge, Max),
  };
  return kEntries;
}
