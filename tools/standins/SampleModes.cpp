// The modes of the sample content as the stand-in game server knows them
// (data/MasterData/75_modes.sql and the fight scripts of their fields).

#include "SampleWorld.h"

namespace standins {

ModesRules SampleModesRules() {
  ModesRules r;
  // The training floors and their first clears' items (Field's OnceReward_<Class>).
  auto each = [](RewardItem item) { return std::map<int32_t, RewardItem>{{1, item}, {2, item}, {3, item}}; };
  r.train = {{4001, each({14101, 2})}, {4002, each({14102, 2})}, {4003, each({14103, 1})}};
  // The training's star rewards (41_stage.sql: Reward_TrainStar): 3, 6 and 9 stars.
  r.trainStars = {{3, each({14004, 5})}, {6, each({14102, 3})}, {9, each({14103, 2})}};
  // The training ranking's rewards (Reward_RankingTrain): the rank's and the rise's.
  r.trainRanking = {each({14103, 1}), each({14102, 2})};
  r.rankingMailText = "Your ranking reward.";
  // The weekday dungeon: the same three dungeons every day, one entry a day.
  r.weekday.fill({9101, 9102, 9103});
  r.weekdayEntriesPerDay = 1;
  r.weekdayRewards = {{9101, {14101, 1}}, {9102, {14102, 1}}, {9103, {14103, 1}}};  // Field's StaticReward01
  // The raid of the golems' hollow: three entries a day, 100 points and a
  // fortune feather a win; its ranking's rewards (Reward_RankingRaid).
  r.raids = {{3301, 3, 100, 10, each({14103, 1})}};
  r.raidRanking = {each({14103, 2}), each({14101, 3})};
  // The duel with Mira (the second player, data/Social/social.json): its
  // field, the scores of the duels' rules (61_windows.sql: Pvp), the entrance's
  // count-down of three and five seconds.
  r.duelField = 5001;
  r.duelWinScore = 10, r.duelLoseScore = -5;
  r.duelEntranceSeconds = 8;
  // A chat line the world answers by dropping the connection.
  r.dropCommand = "/disconnect";
  return r;
}

VitalityRules SampleVitalityRules() {
  VitalityRules v;
  // The top bar's maximum, and a point back every five seconds: a road of the
  // modes is fought again after a minute or two, while a training floor
  // repeated until the vitality runs out does run out, a run taking about a
  // minute and a half of the wall clock when played at its pace.
  v.max = 80;
  v.regainSeconds = 5;
  // The fields' VitalPowerCount (75_modes.sql, 61_windows.sql): the training's
  // first floor, its trial, 40, the floors above it 3; the weekday dungeons 6,
  // 9 and 12; the raid 4; an arena bout 2. A run of the modes' road takes 63
  // points the first time and 20 later, so that it can be played again and
  // again, while the first floor's runs spend the rest.
  v.costs = {{4001, 40}, {4002, 3}, {4003, 3}, {9101, 6}, {9102, 9}, {9103, 12}, {3301, 4}, {80001, 2}};
  return v;
}

void SampleArenaLeagues(ArenaRules& arena) {
  // 75_modes.sql: five free entries a day, and the second league from 1040
  // (two wins from the start score of 1000).
  arena.entriesPerDay = 5;
  arena.leagueScores = {0, 1040, 1200};
}

}  // namespace standins
