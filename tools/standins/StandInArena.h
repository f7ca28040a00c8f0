#pragma once
// The arena of the stand-in world: each character's arena record (wins,
// losses, streaks, league score, the day's entries), kept in the world file,
// and the rules by which the world answers the arena's requests
// (StandInArena.cpp).
//
// The opponent is always the rules' generated challenger; its fight is the
// fight script of the arena's battle field, where the script's duelist is the
// challenger: a player of the other side, as the bout's entrance showed it.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

namespace standins {

struct WorldArena {
  int32_t wins = 0, losses = 0;
  int32_t keepWin = 0, maxKeepWin = 0;
  int32_t score = 0;       // league score (the rules' start score until the first fight)
  bool started = false;    // the record was made (score and league set)
  int32_t league = 0;      // Type_League
  int32_t maxLeague = 0;   // the highest league reached
  int32_t entryDay = 0;    // the day (days since 1970, UTC) the entries were counted on
  int32_t entriesUsed = 0; // free entries used that day
  bool seasonSeen = false; // the season's start was shown

  boost::json::value ToJson() const;
  static WorldArena FromJson(const boost::json::value& v);  // throws on a broken record
};

struct ArenaRules {
  int32_t fieldId = 0;          // the arena's battle field (0: no arena)
  int32_t entriesPerDay = 3;
  int32_t crystalPrice = 10;    // an entry beyond the free ones
  int32_t startScore = 1000;
  int32_t startLeague = 1;
  int32_t winScore = 20, loseScore = -10;
  // The score each league starts at, from the first league (ArenaLeague's
  // StandardScore): a fight's score places the character in its league.
  std::vector<int32_t> leagueScores;
  int32_t rankedPlayers = 200;  // the players of the league ranking
  int32_t seasonSeconds = 7 * 24 * 3600;
  int32_t rechargeSeconds = 3600;  // until a used entry comes back
  // The generated challenger (its player id: none of the world's characters).
  std::string opponentName;
  uint32_t opponentPlayerId = 0;
  int32_t opponentJob = 3, opponentLevel = 5, opponentAttack = 0, opponentScore = 0;
};

}  // namespace standins
