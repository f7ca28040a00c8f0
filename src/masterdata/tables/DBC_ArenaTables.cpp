// The arena and duel tables.
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_ArenaLeague.h"
#include "masterdata/tables/DBC_ArenaParameter.h"
#include "masterdata/tables/DBC_Pvp.h"

DBC_DEFINE_TABLE(DBC_ArenaLeague)
DBC_DEFINE_TABLE(DBC_ArenaParameter)
DBC_DEFINE_TABLE(DBC_Pvp)

const DBC_ArenaLeague* DBC_ArenaLeague::FindByTier(Type_League tier) {
  // LeagueDetail is a plain integer column, so the tier is cast to compare; ListedScore relies on
  // getting null when no row matches.
  return First([&](const DBC_ArenaLeague& r) { return r.LeagueDetail == static_cast<int32_t>(tier); });
}

std::optional<int32_t> DBC_ArenaLeague::ListedScore() const {
  if (LeagueDetail != static_cast<int32_t>(Type_League::Bronze3)) return StandardScore;
  const DBC_ArenaLeague* next = FindByTier(Type_League::Bronze2);
  if (!next) return std::nullopt;
  return next->StandardScore;
}

// Without the rule row there is no warning. The limit itself is still allowed: with DailyDuelMax
// 10, 10 gives false and 11 gives true.
bool DBC_Pvp::DuelNeedsWarning(int32_t pvpScoreMaxPerDay) {
  const DBC_Pvp* rule = GetById(kRuleRow);
  return rule && pvpScoreMaxPerDay > rule->DailyDuelMax;
}
