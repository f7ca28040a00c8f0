#pragma once
// The modes of the stand-in world beside its stages and the arena: the
// training tower, the raids, the weekday dungeon, the duel with the world's
// second player, the training's star rewards, the training's and the raids'
// ranking rewards, and a connection the server drops on purpose
// (StandInModes.cpp). Each character's record of them (WorldModes) goes into
// the world file with the character; the rules (ModesRules) are the world's
// settings, the sample world's with the ids of the sample master data.
//
// Each mode's fights are the fight scripts of its fields; what a won fight
// pays (gold, experience, stars) is its script's reward line.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "StandInQuests.h"

namespace standins {

struct WorldModes {
  int32_t trainRewardStep = 0;  // the training's star rewards taken, in the ladder's order
  int32_t raidPoint = 0;        // raid points of every raid won
  int32_t raidClears = 0;       // raids won
  int32_t entryDay = 0;         // the day (days since 1970, UTC) the entries below were counted on
  std::map<int32_t, int32_t> raidEntries;  // raid field -> entries that day
  int32_t weekdayEntries = 0;   // weekday dungeon entries that day
  int32_t duelWins = 0, duelLosses = 0, duelKeepWin = 0, duelMaxKeepWin = 0, duelScore = 0;
  // The season (weeks since 1970) whose ranking reward was last claimed, by
  // claim ("train", "trainRise", "raid", "raidRise").
  std::map<std::string, int32_t> rankClaims;

  boost::json::value ToJson() const;
  static WorldModes FromJson(const boost::json::value& v);  // throws on a broken record
};

// A training floor: its field (a fight script's stage) and what its first
// clear gives each class (Type_Job; the Field row's OnceReward_<Class>).
struct TrainFloor {
  int32_t field = 0;
  std::map<int32_t, RewardItem> firstClear;
};

// A step of a reward ladder: the count it asks for and its reward by class.
struct RewardStep {
  int32_t needs = 0;
  std::map<int32_t, RewardItem> reward;
};

struct RaidRule {
  int32_t field = 0;          // its battle field (a fight script's stage)
  int32_t entriesPerDay = 3;  // the Field row's EnterCount
  int32_t score = 0;          // raid points a win gives
  int32_t contribute = 0;     // contribution points a win gives
  std::map<int32_t, RewardItem> reward;  // by class: the result's reward
};

// A ranking's rewards (the master data's Reward_Ranking<Kind>): the reward of
// the player's rank and the reward for rising in it, by class; each claimed
// once a season (a week), and only by a character with a score in the ranking.
struct RankingReward {
  std::map<int32_t, RewardItem> rank, rise;
};

struct ModesRules {
  std::vector<TrainFloor> train;       // the training floors in order
  std::vector<RewardStep> trainStars;  // the star reward ladder (Reward_TrainStar): stars needed
  std::vector<RaidRule> raids;
  // The weekday dungeons (Mode_WeekDayDungeon): by weekday, Monday first, the
  // fields of the Normal, Hard and Hell difficulties.
  std::array<std::array<int32_t, 3>, 7> weekday{};
  int32_t weekdayEntriesPerDay = 1;
  std::map<int32_t, RewardItem> weekdayRewards;  // by field: what a won dungeon gives (Field's StaticReward01)
  // The duel: its battle field, the score a win and a loss give, and how long
  // the entrance counts down (in real seconds) before the field loads.
  int32_t duelField = 0;
  int32_t duelWinScore = 10, duelLoseScore = -5;
  double duelEntranceSeconds = 8;
  RankingReward trainRanking, raidRanking;
  std::string rankingMailText;  // the text of the mail a ranking reward comes in
  // A chat line of exactly this text makes the world drop the speaker's
  // connection with a frame that does not read (a road's way to lose it); ""
  // none.
  std::string dropCommand;
};

}  // namespace standins
