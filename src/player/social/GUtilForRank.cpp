/*
 * Turns ranks, weekly values and remaining seconds into localized display texts. The functions
 * keep no state: each computes its numbers, picks a text id and formats it through the
 * localization manager.
 */
#include "player/social/GUtilForRank.h"

#include <cmath>

#include "masterdata/store/GLocalizeMgr.h"

namespace {

template <class... A>
std::string Text(Type_UIGameString id, const A&... args) {
  // Without a localization manager the texts come out empty rather than failing.
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id, args...) : std::string();
}

}  // namespace

float GUtilForRank::MyPercentForRank(int32_t myRank, int32_t totalCount) {
  if (myRank == 0) return 0.0f;
  if (myRank == 1) return 100.0f;
  // Rank 2 of 5 gives (5 - 2) * 100 / 4 = 75. The total is at least 3 here, so the divisor cannot
  // be zero.
  if (myRank > 1 && myRank < totalCount)
    return static_cast<float>((static_cast<double>(totalCount) - myRank) * 100.0 / (totalCount - 1.0));
  return 0.0f;
}

std::string GUtilForRank::MyRankString(Type_UIGameString type, int32_t myRank, int32_t totalCount) {
  if (totalCount == 0) return "";
  // Dropping the fraction before subtracting rounds the top percentage up: rank 2 of 4 is 66.67,
  // cut to 66, and shows 34. The first rank shows 0.
  const int32_t top = 100 - static_cast<int32_t>(std::trunc(MyPercentForRank(myRank, totalCount)));
  return Text(type, myRank, top);
}

int32_t GUtilForRank::MakeForPercent(int32_t rank, int32_t totalCount) {
  if (rank == 0 || totalCount == 0) return 100;
  // Multiplied in 64 bits because rank * 100 overflows an int32_t above rank 21474836. The
  // division rounds down, so rank 1 of 300 gives 0.
  return static_cast<int32_t>(static_cast<int64_t>(rank) * 100 / totalCount);
}

std::string GUtilForRank::UpAndDownArrowStringMaker(Type_UIGameString high, Type_UIGameString same,
                                                    Type_UIGameString low, const std::string& name, int32_t iStandVal,
                                                    int32_t iCompVal) {
  // The difference is passed as a positive number either way: 10 against a new 7 picks the low
  // text with 3.
  if (iCompVal > iStandVal) return Text(high, name, iCompVal - iStandVal);
  if (iCompVal < iStandVal) return Text(low, name, iStandVal - iCompVal);
  return Text(same, name, 0);
}

std::string GUtilForRank::UpAndDownArrowStringMaker(Type_UIGameString high, Type_UIGameString same,
                                                    Type_UIGameString low, int32_t iStandVal, int32_t iCompVal) {
  if (iCompVal > iStandVal) return Text(high, iCompVal, iCompVal - iStandVal);
  if (iCompVal < iStandVal) return Text(low, iCompVal, iStandVal - iCompVal);
  return Text(same, iCompVal, 0);
}

std::string GUtilForRank::SeasonRemainTime(engine::TimeSpan span) {
  // The largest nonzero unit picks the text: 90000 seconds show as 1 day, 1 hour, 0 minutes, and
  // 3599 seconds as 59 minutes.
  if (span.Days() >= 1)
    return Text(Type_UIGameString::Ranking_SeasonBreakTimeDay, span.Days(), span.Hours(), span.Minutes());
  if (span.Hours() >= 1) return Text(Type_UIGameString::Ranking_SeasonBreakTimeHour, span.Hours(), span.Minutes());
  return Text(Type_UIGameString::Ranking_SeasonBreakTimeMinute, span.Minutes());
}

std::string GUtilForRank::SeasonRemainTime(int32_t seconds) {
  return SeasonRemainTime(engine::TimeSpan::FromSeconds(seconds));
}
