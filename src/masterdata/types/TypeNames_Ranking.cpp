// Name tables of the ranking enumerations.

#include "masterdata/types/Type_Ranking.h"
#include "masterdata/types/Type_RankingOrder.h"
#include "masterdata/types/Type_RankingReward.h"
#include "masterdata/types/Type_RankingRewardGroup.h"

// The parameter has no name because its value is not read: its type alone makes overload
// resolution choose this table, so any Type_Ranking value, even None, gives the same result.
std::span<const EnumNameEntry> EnumNameEntries(Type_Ranking) noexcept {
  // The array must be static, because the returned span only points at it. A plain local array
  // would be gone when the function returns and leave the caller with a dangling view.
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_Ranking, None),
      G_ENUM_ENTRY(Type_Ranking, PowerPointRanking),
      G_ENUM_ENTRY(Type_Ranking, GuildRanking),
      G_ENUM_ENTRY(Type_Ranking, TrainRanking),
      G_ENUM_ENTRY(Type_Ranking, RaidRanking),
      G_ENUM_ENTRY(Type_Ranking, ArenaRanking),
      G_ENUM_ENTRY(Type_Ranking, ScrimmageRanking),
      G_ENUM_ENTRY(Type_Ranking, FameRanking),
      G_ENUM_ENTRY(Type_Ranking, Max),
  };
  // The span takes its length from the array, here 9 with None and Max counted, so a row added
  // above needs no other change in this function.
  return kEntries;
}

std::span<const EnumNameEntry> EnumNameEntries(Type_RankingOrder) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_RankingOrder, None),
      G_ENUM_ENTRY(Type_RankingOrder, LeagueReward),
      G_ENUM_ENTRY(Type_RankingOrder, Rank10Rate),
      G_ENUM_ENTRY(Type_RankingOrder, Rank1Rate),
      G_ENUM_ENTRY(Type_RankingOrder, Rank51100),
      G_ENUM_ENTRY(Type_RankingOrder, Rank1150),
      G_ENUM_ENTRY(Type_RankingOrder, Rank410),
      G_ENUM_ENTRY(Type_RankingOrder, Rank3),
      G_ENUM_ENTRY(Type_RankingOrder, Rank2),
      G_ENUM_ENTRY(Type_RankingOrder, Rank1),
      G_ENUM_ENTRY(Type_RankingOrder, Max),
  };
  return kEntries;
}

// Arena and Scrimmage have a First row beside their Up row; the other rankings have the Up row
// alone.
std::span<const EnumNameEntry> EnumNameEntries(Type_RankingReward) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_RankingReward, None),
      G_ENUM_ENTRY(Type_RankingReward, RankingOrder),
      G_ENUM_ENTRY(Type_RankingReward, PowerPointUp),
      G_ENUM_ENTRY(Type_RankingReward, GuildPointUp),
      G_ENUM_ENTRY(Type_RankingReward, TrainUp),
      G_ENUM_ENTRY(Type_RankingReward, RaidUp),
      G_ENUM_ENTRY(Type_RankingReward, ArenaFirstUp),
      G_ENUM_ENTRY(Type_RankingReward, ArenaUp),
      G_ENUM_ENTRY(Type_RankingReward, ScrimmageFirstUp),
      G_ENUM_ENTRY(Type_RankingReward, ScrimmageUp),
      G_ENUM_ENTRY(Type_RankingReward, FameUp),
      G_ENUM_ENTRY(Type_RankingReward, Max),
  };
  return kEntries;
}

// None and Max are rows as well, so a caller that walks the five entries and wants just the real
// groups must skip both ends.
std::span<const EnumNameEntry> EnumNameEntries(Type_RankingRewardGroup) noexcept {
  static constexpr EnumNameEntry kEntries[] = {
      G_ENUM_ENTRY(Type_RankingRewardGroup, None),
      G_ENUM_ENTRY(Type_RankingRewardGroup, RankingOrderReward),
      G_ENUM_ENTRY(Type_RankingRewardGroup, RankingUpReward),
      G_ENUM_ENTRY(Type_RankingRewardGroup, RankingFirstReward),
      G_ENUM_ENTRY(Type_RankingRewardGroup, Max),
  };
  return kEntries;
}
