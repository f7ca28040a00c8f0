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
  return r;
}

}  // namespace standins
