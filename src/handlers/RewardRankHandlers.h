#pragma once
// Handlers of the open-field reward progress, the five ranking tables and the
// claims of ranking rewards. The progress arrives unasked and goes entry by
// entry into the account store (GUserDataMgr), the reward notices hearing of
// it once per message; the tables and claims answer the ranking window's
// requests and go to the ranking manager (GRankMgr) by ranking kind, whose
// answer is the handler's.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_OpenfieldReward, OperationCode::REWARD_INFO, false)
G_KAVRA_HANDLER(Handler_OpenfieldRewardUpdate, OperationCode::REWARD_UPDATE, false)
G_KAVRA_HANDLER(Handler_RewardTakeItem, OperationCode::REWARD_TAKE_ITEM, false)
G_KAVRA_HANDLER(Handler_RewardArena, OperationCode::REWARD_ARENA, true)
G_KAVRA_HANDLER(Handler_RewardArenaRise, OperationCode::REWARD_ARENA_RISE, true)
G_KAVRA_HANDLER(Handler_RewardBP, OperationCode::REWARD_COMBAT, true)
G_KAVRA_HANDLER(Handler_RewardBPRise, OperationCode::REWARD_COMBAT_RISE, true)
G_KAVRA_HANDLER(Handler_RewardTrain, OperationCode::REWARD_TRAIN, true)
G_KAVRA_HANDLER(Handler_RewardTrainRise, OperationCode::REWARD_TRAIN_RISE, true)
G_KAVRA_HANDLER(Handler_RewardFame, OperationCode::REWARD_FAME, true)
G_KAVRA_HANDLER(Handler_RewardFameRise, OperationCode::REWARD_FAME_RISE, true)
G_KAVRA_HANDLER(Handler_RewardRaid, OperationCode::REWARD_RAID, true)
G_KAVRA_HANDLER(Handler_RewardRaidRise, OperationCode::REWARD_RAID_RISE, true)
G_KAVRA_HANDLER(Handler_RankArena, OperationCode::RANK_ARENA, true)
G_KAVRA_HANDLER(Handler_RankBP, OperationCode::RANK_COMBAT, true)
G_KAVRA_HANDLER(Handler_RankTrain, OperationCode::RANK_TRAIN, true)
G_KAVRA_HANDLER(Handler_RankRaid, OperationCode::RANK_RAID, true)
G_KAVRA_HANDLER(Handler_RankFame, OperationCode::RANK_FAME, true)
