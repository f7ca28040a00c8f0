#include "startup/eModeType.h"

std::span<const EnumNameEntry> EnumNameEntries(eModeType) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(eModeType, None),          G_ENUM_ENTRY(eModeType, Login),
      G_ENUM_ENTRY(eModeType, IntroMovie),    G_ENUM_ENTRY(eModeType, TutorialField),
      G_ENUM_ENTRY(eModeType, CharacterSelect), G_ENUM_ENTRY(eModeType, OpenField),
      G_ENUM_ENTRY(eModeType, BattleField),   G_ENUM_ENTRY(eModeType, RaidField),
      G_ENUM_ENTRY(eModeType, TrainField),    G_ENUM_ENTRY(eModeType, PVPField),
      G_ENUM_ENTRY(eModeType, WeekdayField),  G_ENUM_ENTRY(eModeType, ArenaField),
      G_ENUM_ENTRY(eModeType, Max),
  };
  return kEntries;
}
