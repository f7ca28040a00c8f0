#pragma once
// The texts every ranking page shares: the own rank with its top percentage,
// a value of this week against last week's with a rise, same or fall text,
// and the time left in the season.

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "masterdata/types/Type_UIGameString.h"

class GUtilForRank {
 public:
  // 100 for the first, 0 for the last, rank 0 or a rank outside the total;
  // the share of players below in between.
  static float MyPercentForRank(int32_t myRank, int32_t totalCount);
  // The rank and its top percentage ({0}, {1}); empty without players.
  static std::string MyRankString(Type_UIGameString type, int32_t myRank, int32_t totalCount);
  static int32_t MakeForPercent(int32_t rank, int32_t totalCount);
  // `high` when this week's value is above last week's, `low` below, `same`
  // equal, with the difference as {1}; {0} the name, or this week's value.
  static std::string UpAndDownArrowStringMaker(Type_UIGameString high, Type_UIGameString same, Type_UIGameString low,
                                               const std::string& name, int32_t iStandVal, int32_t iCompVal);
  static std::string UpAndDownArrowStringMaker(Type_UIGameString high, Type_UIGameString same, Type_UIGameString low,
                                               int32_t iStandVal, int32_t iCompVal);
  // Days, hours and minutes; hours and minutes; or minutes. Seconds dropped.
  static std::string SeasonRemainTime(engine::TimeSpan span);
  static std::string SeasonRemainTime(int32_t seconds);
};
