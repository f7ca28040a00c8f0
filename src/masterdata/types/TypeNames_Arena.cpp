// Name tables of the arena and match enumerations.

#include "masterdata/types/Type_League.h"
#include "masterdata/types/Type_LeagueCategory.h"
#include "masterdata/types/Type_MatchMode.h"

// Hands out the name tables of leagues, league categories and match modes as read-only spans. The
// argument's type alone picks the overload; its value is not read, so one value of the enumeration
// is enough to get the whole table. The functions share no state and do not call each other, so
// they can be called in any order. None and Max are listed as well, so a walk over a span meets
// both.
std::span<const EnumNameEntry> EnumNameEntries(Type_League) noexcept {
  // Static storage keeps the array alive after the return; a span over an automatic array would
  // dangle. Of the 28 entries 26 are divisions: three each for Bronze and Silver, five each for
  // the other four leagues.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_League, None),
      G_ENUM_ENTRY(Type_League, Bronze3),
      G_ENUM_ENTRY(Type_League, Bronze2),
      G_ENUM_ENTRY(Type_League, Bronze1),
      G_ENUM_ENTRY(Type_League, Silver3),
      G_ENUM_ENTRY(Type_League, Silver2),
      G_ENUM_ENTRY(Type_League, Silver1),
      G_ENUM_ENTRY(Type_League, Gold5),
      G_ENUM_ENTRY(Type_League, Gold4),
      G_ENUM_ENTRY(Type_League, Gold3),
      G_ENUM_ENTRY(Type_League, Gold2),
      G_ENUM_ENTRY(Type_League, Gold1),
      G_ENUM_ENTRY(Type_League, Platinum5),
      G_ENUM_ENTRY(Type_League, Platinum4),
      G_ENUM_ENTRY(Type_League, Platinum3),
      G_ENUM_ENTRY(Type_League, Platinum2),
      G_ENUM_ENTRY(Type_League, Platinum1),
      G_ENUM_ENTRY(Type_League, Diamond5),
      G_ENUM_ENTRY(Type_League, Diamond4),
      G_ENUM_ENTRY(Type_League, Diamond3),
      G_ENUM_ENTRY(Type_League, Diamond2),
      G_ENUM_ENTRY(Type_League, Diamond1),
      G_ENUM_ENTRY(Type_League, Challenger5),
      G_ENUM_ENTRY(Type_League, Challenger4),
      G_ENUM_ENTRY(Type_League, Challenger3),
      G_ENUM_ENTRY(Type_League, Challenger2),
      G_ENUM_ENTRY(Type_League, Challenger1),
      G_ENUM_ENTRY(Type_League, Max),
  };
  return kEntries;
}

// Six categories between None and Max, one for each division prefix of Type_League: Gold here
// stands beside Gold5 to Gold1 there.
std::span<const EnumNameEntry> EnumNameEntries(Type_LeagueCategory) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_LeagueCategory, None),
      G_ENUM_ENTRY(Type_LeagueCategory, Bronze),
      G_ENUM_ENTRY(Type_LeagueCategory, Silver),
      G_ENUM_ENTRY(Type_LeagueCategory, Gold),
      G_ENUM_ENTRY(Type_LeagueCategory, Platinum),
      G_ENUM_ENTRY(Type_LeagueCategory, Diamond),
      G_ENUM_ENTRY(Type_LeagueCategory, Challenger),
      G_ENUM_ENTRY(Type_LeagueCategory, Max),
  };
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_MatchMode) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_MatchMode, None),
      G_ENUM_ENTRY(Type_MatchMode, NormalMatch),
      G_ENUM_ENTRY(Type_MatchMode, PlacementTest),
      G_ENUM_ENTRY(Type_MatchMode, DemotionMatch),
      G_ENUM_ENTRY(Type_MatchMode, Max),
  };
  return kEntries;
}
