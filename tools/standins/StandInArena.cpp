// The arena area of the stand-in world (see StandInArena.h).
//
//   STAGE_MODE_ARENA                  -> STAGE_MODE_ARENA (the record, the day's free entries left)
//   STAGE_MODE_ARENA_PREPARE          -> STAGE_MODE_ARENA_PREPARE (the challenger); a free entry is
//     (UseCrystal: a paid entry)         used, or the crystals paid (UPDATE_OBJECT), and the bout's
//                                        vitality (UPDATE_OBJECT, PLAYER_VP); none left, or too few
//                                        crystals: Arena_Error; too little vitality: NotEnoughVp
//   STAGE_MODE_ARENA_START            -> LOAD_FIELD (the arena's battle field): the fight of its script,
//     (after a prepare)                  as a stage's (StandInBattle.cpp), ends with STAGE_ARENA_RESULT

#include "StandInArena.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <boost/json.hpp>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace standins {

namespace {

using testsupport::ServerFrame;
using Replies = std::vector<testsupport::ServerReply>;
namespace json = boost::json;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Whole days since 1970 by integer division, so the day changes at midnight UTC: 172,799,999 ms is
// still day 1, 172,800,000 ms is day 2.
int32_t Today() { return static_cast<int32_t>(NowMs() / (24LL * 60 * 60 * 1000)); }

}  // namespace

json::value WorldArena::ToJson() const {
  return json::object{{"wins", wins},       {"losses", losses},         {"keepWin", keepWin},
                      {"maxKeepWin", maxKeepWin}, {"score", score},     {"started", started},
                      {"league", league},   {"maxLeague", maxLeague},   {"entryDay", entryDay},
                      {"entriesUsed", entriesUsed},
                      {"seasonSeen", seasonSeen}};
}

// Reads back the keys ToJson writes, so a key renamed in one must be renamed in the other. `at`
// throws on a missing key; a field added later needs a fallback like maxLeague's, or worlds saved
// before it no longer load.
WorldArena WorldArena::FromJson(const json::value& v) {
  const json::object& o = v.as_object();
  auto num = [&](const char* key) { return json::value_to<int32_t>(o.at(key)); };
  WorldArena a;
  a.wins = num("wins"), a.losses = num("losses"), a.keepWin = num("keepWin"), a.maxKeepWin = num("maxKeepWin");
  a.score = num("score"), a.league = num("league"), a.entryDay = num("entryDay"), a.entriesUsed = num("entriesUsed");
  a.started = o.at("started").as_bool();
  const json::value* max = o.if_contains("maxLeague");  // a record of a world from before the leagues moved
  a.maxLeague = max ? json::value_to<int32_t>(*max) : a.league;
  a.seasonSeen = o.at("seasonSeen").as_bool();
  // A negative entriesUsed would hand out extra entries: with 3 a day, -2 would leave 5.
  if (a.wins < 0 || a.losses < 0 || a.entriesUsed < 0) throw std::runtime_error("an arena record below zero");
  return a;
}

void StandInWorld::InstallArena() {
  // `record` and `info` refer to m_settings.arena itself, while the handlers below capture by
  // value and so keep their own copy of the rules from the time of this call. Arena rules changed
  // afterwards would reach the first two but not the handlers' own checks and prices.
  const ArenaRules& rules = m_settings.arena;
  // The record of the character, made at its first visit; the entries are counted per day.
  auto record = [&rules](WorldCharacter& c) -> WorldArena& {
    WorldArena& a = c.arena;
    // Both leagues are set together, so that the highest league never starts below the current
    // one. The handlers go through `record` before they read the entries, as only here does a new
    // day reset them.
    if (!a.started) a.started = true, a.score = rules.startScore, a.league = a.maxLeague = rules.startLeague;
    if (a.entryDay != Today()) a.entryDay = Today(), a.entriesUsed = 0;
    return a;
  };
  auto info = [&rules](const WorldArena& a) {
    NDStageModeArena d;
    d.KeepWin = a.keepWin, d.MaxKeepWin = a.maxKeepWin, d.Win = a.wins, d.Lose = a.losses, d.Score = a.score;
    // The rank is worked out from the score alone: the start score stands in the middle, and each
    // full 10 points move it by one place. With 200 players and a start score of 1000, a score of
    // 1020 gives 100 - 2 = 98, and 1009 still gives 100. It stops at 1 however high the score
    // climbs.
    d.Rank = std::max(1, rules.rankedPlayers / 2 - (a.score - rules.startScore) / 10);
    d.RankJoinCount = rules.rankedPlayers;
    d.JoinCountLimit = std::max(0, rules.entriesPerDay - a.entriesUsed);
    d.LeftSeconds = a.entriesUsed > 0 ? rules.rechargeSeconds : 0;
    d.League = a.league;
    d.LeagueCloseSeconds = rules.seasonSeconds;
    d.SeasonOpen = true;
    d.SeasonFirst = !a.seasonSeen;
    d.MatchMode = 1;
    return d;
  };

  On(OperationCode::STAGE_MODE_ARENA, [=, this](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::STAGE_MODE_ARENA;
    WorldCharacter* c = Selected(s);
    if (!c || !rules.fieldId) return Replies{Refuse(op, ErrorCode::Arena_Error)};
    WorldArena& a = record(*c);
    // Taken before seasonSeen is set, or the first visit's answer would already say the season is
    // not new.
    const NDStageModeArena answer = info(a);
    a.seasonSeen = true;  // the season's start notice shows once
    Changed();
    return Replies{Reply(op, answer)};
  });

  On(OperationCode::STAGE_MODE_ARENA_PREPARE, [=, this](Session& s, const ServerFrame& f) {
    constexpr OperationCode op = OperationCode::STAGE_MODE_ARENA_PREPARE;
    auto req = protojson::Parse<NDStageModeArenaPrepare>(f.body);
    WorldCharacter* c = Selected(s);
    WorldAccount* account = AccountOf(s);
    if (!c || !req || !rules.fieldId || !s.inField || s.battle) return Replies{Refuse(op, ErrorCode::Arena_Error)};
    WorldArena& a = record(*c);
    // The bout's vitality first: an entry it cannot pay uses nothing.
    Regain(*c, NowMs());
    if (c->vp < m_settings.vitality.Cost(rules.fieldId)) return Replies{Refuse(op, ErrorCode::NotEnoughVp)};
    Replies out;
    // Each refusal comes before its own charge, and the vitality was checked above, so a refused
    // prepare costs neither crystals, an entry nor vitality. A paid entry leaves entriesUsed
    // alone.
    if (req->UseCrystal) {
      if (account->crystal < rules.crystalPrice) return Replies{Refuse(op, ErrorCode::Arena_Error)};
      account->crystal -= rules.crystalPrice;
      out.push_back(AvatarUpdate(c->playerId, {{"Crystal", account->crystal}}));
    } else {
      if (a.entriesUsed >= rules.entriesPerDay) return Replies{Refuse(op, ErrorCode::Arena_Error)};
      ++a.entriesUsed;
    }
    // Adds its updates to `out` ahead of the challenger's reply, so the client hears of the costs
    // before the answer to its request.
    SpendVitality(s, *c, rules.fieldId, out);
    s.arenaPrepared = true;
    Changed();
    NDStageModeArenaPrepare opponent;
    opponent.Job = rules.opponentJob;
    opponent.Level = rules.opponentLevel;
    opponent.AttackPower = rules.opponentAttack;
    opponent.Name = rules.opponentName;
    opponent.PlayerId = rules.opponentPlayerId;
    opponent.ArenaScore = rules.opponentScore;
    opponent.IsAiPlayer = true;
    out.push_back(Reply(op, opponent));
    return out;
  });

  On(OperationCode::STAGE_MODE_ARENA_START, [=, this](Session& s, const ServerFrame&) {
    constexpr OperationCode op = OperationCode::STAGE_MODE_ARENA_START;
    WorldCharacter* c = Selected(s);
    const FightScript* fight = nullptr;
    // The loop has no break, so of several scripts for the arena's field the last one counts.
    for (const FightScript& script : m_settings.fights)
      if (script.stageField == rules.fieldId) fight = &script;
    if (!c || !s.arenaPrepared || !fight || s.battle) return Replies{Refuse(op, ErrorCode::Arena_Error)};
    // One prepare pays for one bout: the next start needs a new one. A start refused above leaves
    // the flag as it was.
    s.arenaPrepared = false;
    Battle b;
    // Points into m_settings.fights, so that list must not be cleared or reloaded while a battle
    // runs.
    b.fight = fight;
    // The kind makes SpawnWave build the duelist from the arena's challenger, and Finish answer
    // with ArenaResult instead of a stage's result.
    b.kind = Battle::Kind::Arena;
    b.avatar = ObjectGuid(c->playerId, HighId::Player).Full;
    // The place in the open field is kept here, as OnLeaveBattle puts the character back on it.
    b.x = c->x, b.y = c->y, b.z = c->z, b.heading = c->heading;
    s.battle = std::move(b);
    return EnterBattle(s);
  });
}

// Called by Finish when an arena battle ends, won or lost; Finish adds the play time. The old
// leagues are copied before the score moves, so that the result can show the change.
NDArenaResult StandInWorld::ArenaResult(WorldCharacter& c, bool won) {
  const ArenaRules& rules = m_settings.arena;
  WorldArena& a = c.arena;
  NDArenaResult r;
  r.IsWin = won;
  r.OldLeague = a.league;
  r.OldMaxLeague = std::max(a.maxLeague, a.league);
  if (won) {
    ++a.wins;
    // keepWin is raised inside the call, so the longest streak is compared with the one that
    // includes this win.
    a.maxKeepWin = std::max(a.maxKeepWin, ++a.keepWin);
  } else {
    ++a.losses;
    a.keepWin = 0;
  }
  r.GainScore = won ? rules.winScore : rules.loseScore;
  // The score stops at 0, but GainScore still reports the full change: a loss of 10 at score 5
  // gives 0 and shows -10.
  a.score = std::max(0, a.score + r.GainScore);
  // The score places the character in its league.
  for (size_t k = 0; k < rules.leagueScores.size(); ++k)
    if (a.score >= rules.leagueScores[k]) a.league = static_cast<int32_t>(k + 1);
  a.maxLeague = std::max(r.OldMaxLeague, a.league);
  r.NewLeague = a.league;
  r.NewMaxLeague = a.maxLeague;
  r.Win = a.wins, r.Lose = a.losses, r.KeepWin = a.keepWin, r.MaxKeepWin = a.maxKeepWin, r.Score = a.score;
  // The same instance number EnterBattle gave the client with LOAD_FIELD.
  r.FieldInstanceID = 2;
  Changed();
  return r;
}

}  // namespace standins
