#pragma once
// Arena leagues: table "ArenaLeague"; a higher `ID` is a higher league, and
// `LeagueDetail` its tier (a Type_League value, expected equal to `ID`).
// `ParticipationChargeTime` is in milliseconds; `PriceType` and `PriceCount`
// are the price of an extra entry.

#include <optional>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_League.h"

#define DBC_ArenaLeague_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(int32_t, League)                     \
  COL(int32_t, LeagueDetail)               \
  COL(int32_t, StandardScore)              \
  COL(int32_t, ParticipationMax)           \
  COL(int32_t, ParticipationChargeTime)    \
  COL(int32_t, PriceType)                  \
  COL(int32_t, PriceCount)

class DBC_ArenaLeague : public DBC_Row<DBC_ArenaLeague> {
  DBC_TABLE(DBC_ArenaLeague)

  // The first league of a tier in table order.
  static const DBC_ArenaLeague* FindByTier(Type_League tier);
  // The score the league list shows: the league's own `StandardScore`, except
  // for the lowest tier (Bronze3), which shows where the next tier begins (the
  // score of the league of tier 2); none when that league is missing.
  std::optional<int32_t> ListedScore() const;
};
