#pragma once
// Bodies of quests (QUEST_ codes), open-field and ranking rewards (REWARD_
// codes), missions (MISSION_ codes), the rankings (RANK_ codes), the shops
// (NPC_SHOP_INFO to SHOP_BUY), membership benefits, attendance and military
// rank (MEMBERSHIP_BENEFIT to MILITARY_GROW).
//
// Members that a request leaves unset travel as null: they are optional here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "net/protocol/GOpenFieldAreaReward.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "net/protocol/GQuestData.h"
#include "net/protocol/ModelEnums.h"
#include "core/codec/ProtoJson.h"

// QUEST_LIST: the active quests; the first one is run by the quest script.
struct NDQuestList {
  std::vector<GQuestData> QuestActiveLists;
};
BOOST_DESCRIBE_STRUCT(NDQuestList, (), (QuestActiveLists))

// QUEST_ACCEPT request, and the base of the accept, reward and remove bodies.
struct NDQuestBase {
  int32_t QuestId = 0;
};
BOOST_DESCRIBE_STRUCT(NDQuestBase, (), (QuestId))

// QUEST_ACCEPT reply: the quest's state after acceptance.
struct NDQuestAccept : NDQuestBase {
  std::optional<GQuestData> QuestData;
};
BOOST_DESCRIBE_STRUCT(NDQuestAccept, (NDQuestBase), (QuestData))

// QUEST_REWARD (both ways): completes a quest with the reward option chosen.
struct NDQuestReward : NDQuestBase {
  int32_t RewardSlot = 0;
};
BOOST_DESCRIBE_STRUCT(NDQuestReward, (NDQuestBase), (RewardSlot))

// QUEST_UPDATE: one active quest's new state.
struct NDQuestUpdate {
  std::optional<GQuestData> QuestData;
};
BOOST_DESCRIBE_STRUCT(NDQuestUpdate, (), (QuestData))

// QUEST_REMOVE (both ways): gives a quest up.
struct NDQuestRemove : NDQuestBase {};
BOOST_DESCRIBE_STRUCT(NDQuestRemove, (NDQuestBase), ())

// REWARD_INFO (all records) and REWARD_UPDATE (changed records): the
// open-field rewards per stage and per area. Both are plain fields.
struct NDRewardInfo {
  std::vector<GOpenFieldRewardInfo> Infos;
  std::vector<GOpenFieldAreaReward> AreaInfos;
};
BOOST_DESCRIBE_STRUCT(NDRewardInfo, (), (Infos, AreaInfos))
PROTO_PLAIN_FIELDS(NDRewardInfo, Infos, AreaInfos)

// REWARD_TAKE_ITEM request. ScenarioType (a Type_ScenarioField value) is that
// of FieldId for StageStar and StageEnter, else 0; FieldId is -1 for Train and
// ArenaEnter; RewardDiff (a Type_DifficultyBattle value) is set for StageArea,
// else 0.
struct NDRewardGet {
  RewardCategoryType RewardType{};
  int32_t ScenarioType = 0;
  int32_t FieldId = 0;
  int32_t RewardDiff = 0;
};
BOOST_DESCRIBE_STRUCT(NDRewardGet, (), (RewardType, ScenarioType, FieldId, RewardDiff))

// One mission of the character; Category is a Type_MissionCategory value.
struct GMission {
  int32_t Id = 0;
  bool IsReward = false;
  int32_t Category = 0;
  int32_t Count = 0;  // progress
};
BOOST_DESCRIBE_STRUCT(GMission, (), (Id, IsReward, Category, Count))

// MISSION_LIST reply: all missions; an entry may be null.
struct NDMissionList {
  std::vector<std::optional<GMission>> Missions;
};
BOOST_DESCRIBE_STRUCT(NDMissionList, (), (Missions))

// MISSION_REWARD request.
struct NDMissionReward {
  int32_t MissionCategory = 0;
  int32_t MissionId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMissionReward, (), (MissionCategory, MissionId))

// MISSION_REWARD reply: the mission whose reward was taken and, when its
// category goes on, the mission that follows it.
struct NDMissionRewardUpdate {
  int32_t PrevMissionId = 0;
  int32_t PrevMissionCategory = 0;
  std::optional<GMission> NewMission;
};
BOOST_DESCRIBE_STRUCT(NDMissionRewardUpdate, (), (PrevMissionId, PrevMissionCategory, NewMission))

// MISSION_UPDATE: the missions whose progress changed.
struct NDMissionUpdate {
  std::vector<GMission> UpdatedMissions;
};
BOOST_DESCRIBE_STRUCT(NDMissionUpdate, (), (UpdatedMissions))

// Declared in the protocol; no message of the client carries it.
struct MissionData : GMission {
  int32_t Condition = 0;
  int32_t MaxCount = 0;
};
BOOST_DESCRIBE_STRUCT(MissionData, (GMission), (Condition, MaxCount))

// One player at the top of a ranking. Job is a Type_Job value; Avatar the avatar
// item id used for the icon.
struct RankInfo {
  int32_t Score = 0;
  std::string Name;
  std::string GuildName;
  int32_t Level = 0;
  int32_t League = 0;
  int32_t Job = 0;
  int32_t Avatar = 0;
  int32_t Ranking = 0;
};
BOOST_DESCRIBE_STRUCT(RankInfo, (), (Score, Name, GuildName, Level, League, Job, Avatar, Ranking))

// The five ranking replies: the top of the ranking (TopRanks, the only
// property, written last), the player's values for this period and, with the
// prefix Prev, for the previous one, the seconds left in the period and whether
// the rank reward (the plain REWARD_ code) and the rise reward (the _RISE code)
// can be claimed.

// RANK_ARENA reply.
struct NDRankArena {
  std::vector<RankInfo> TopRanks;
  int32_t PrevScore = 0;
  int32_t PrevLeague = 0;
  int32_t PrevRanking = 0;
  int32_t Ranking = 0;
  int32_t Score = 0;
  int32_t TotalCount = 0;
  int32_t PrevTotalCount = 0;
  int32_t SeasonLeftTime = 0;
  bool CanReward = false;
  bool CanRiseReward = false;
};
BOOST_DESCRIBE_STRUCT(NDRankArena, (), (TopRanks, PrevScore, PrevLeague, PrevRanking, Ranking, Score, TotalCount,
                                        PrevTotalCount, SeasonLeftTime, CanReward, CanRiseReward))
PROTO_PLAIN_FIELDS(NDRankArena, PrevScore, PrevLeague, PrevRanking, Ranking, Score, TotalCount, PrevTotalCount,
                   SeasonLeftTime, CanReward, CanRiseReward)

// RANK_COMBAT reply.
struct NDRankCombat {
  std::vector<RankInfo> TopRanks;
  int32_t Score = 0;
  int32_t PrevScore = 0;
  int32_t PrevRanking = 0;
  int32_t Ranking = 0;
  int32_t TotalCount = 0;
  int32_t PrevTotalCount = 0;
  int32_t SeasonLeftTime = 0;
  bool CanReward = false;
  bool CanRiseReward = false;
};
BOOST_DESCRIBE_STRUCT(NDRankCombat, (), (TopRanks, Score, PrevScore, PrevRanking, Ranking, TotalCount, PrevTotalCount,
                                         SeasonLeftTime, CanReward, CanRiseReward))
PROTO_PLAIN_FIELDS(NDRankCombat, Score, PrevScore, PrevRanking, Ranking, TotalCount, PrevTotalCount, SeasonLeftTime,
                   CanReward, CanRiseReward)

// RANK_FAME reply: with the wins and group counts.
struct NDRankFame {
  std::vector<RankInfo> TopRanks;
  int32_t Wins = 0;
  int32_t PrevWins = 0;
  int32_t Groups = 0;
  int32_t PrevGroups = 0;
  int32_t PrevScore = 0;
  int32_t PrevRanking = 0;
  int32_t Score = 0;
  int32_t Ranking = 0;
  int32_t TotalCount = 0;
  int32_t PrevTotalCount = 0;
  int32_t SeasonLeftTime = 0;
  bool CanReward = false;
  bool CanRiseReward = false;
};
BOOST_DESCRIBE_STRUCT(NDRankFame, (), (TopRanks, Wins, PrevWins, Groups, PrevGroups, PrevScore, PrevRanking, Score,
                                       Ranking, TotalCount, PrevTotalCount, SeasonLeftTime, CanReward, CanRiseReward))
PROTO_PLAIN_FIELDS(NDRankFame, Wins, PrevWins, Groups, PrevGroups, PrevScore, PrevRanking, Score, Ranking, TotalCount,
                   PrevTotalCount, SeasonLeftTime, CanReward, CanRiseReward)

// RANK_RAID reply: with the kills and when the next raid season opens.
struct NDRankRaid {
  std::vector<RankInfo> TopRanks;
  int32_t Score = 0;
  int32_t PrevScore = 0;
  int32_t PrevRanking = 0;
  int32_t PrevKills = 0;
  int32_t Kills = 0;
  int32_t Ranking = 0;
  int32_t TotalCount = 0;
  int32_t PrevTotalCount = 0;
  int32_t SeasonLeftTime = 0;
  bool CanReward = false;
  bool CanRiseReward = false;
  GDateTime NextOpenTime;
};
BOOST_DESCRIBE_STRUCT(NDRankRaid, (), (TopRanks, Score, PrevScore, PrevRanking, PrevKills, Kills, Ranking, TotalCount,
                                       PrevTotalCount, SeasonLeftTime, CanReward, CanRiseReward, NextOpenTime))
PROTO_PLAIN_FIELDS(NDRankRaid, Score, PrevScore, PrevRanking, PrevKills, Kills, Ranking, TotalCount, PrevTotalCount,
                   SeasonLeftTime, CanReward, CanRiseReward, NextOpenTime)

// RANK_TRAIN reply: with the highest room reached and the maximum stars.
struct NDRankTrain {
  std::vector<RankInfo> TopRanks;
  int32_t PrevScore = 0;
  int32_t PrevRanking = 0;
  int32_t PrevMaxRoom = 0;
  int32_t PrevMaxStar = 0;
  int32_t MaxRoom = 0;
  int32_t MaxStar = 0;
  int32_t Score = 0;
  int32_t Ranking = 0;
  int32_t TotalCount = 0;
  int32_t PrevTotalCount = 0;
  int32_t SeasonLeftTime = 0;
  bool CanReward = false;
  bool CanRiseReward = false;
};
BOOST_DESCRIBE_STRUCT(NDRankTrain, (), (TopRanks, PrevScore, PrevRanking, PrevMaxRoom, PrevMaxStar, MaxRoom, MaxStar,
                                        Score, Ranking, TotalCount, PrevTotalCount, SeasonLeftTime, CanReward,
                                        CanRiseReward))
PROTO_PLAIN_FIELDS(NDRankTrain, PrevScore, PrevRanking, PrevMaxRoom, PrevMaxStar, MaxRoom, MaxStar, Score, Ranking,
                   TotalCount, PrevTotalCount, SeasonLeftTime, CanReward, CanRiseReward)

// One purchase record of a goods id; also the reply body of SHOP_BUY.
// LeftSeconds: until the goods can be bought again (0: now).
struct ShopItem {
  int32_t ItemId = 0;
  int32_t Count = 0;
  int32_t LeftSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(ShopItem, (), (ItemId, Count, LeftSeconds))

// NPC_SHOP_INFO reply: the secret shop's group on offer, the seconds left and
// the purchase records.
struct NDShopInfo {
  int32_t GroupId = 0;
  int32_t LeftSoconds = 0;
  std::vector<ShopItem> Items;
};
BOOST_DESCRIBE_STRUCT(NDShopInfo, (), (GroupId, LeftSoconds, Items))

// NPC_SHOP_BUY (both ways): the request fills ShopId (the goods id) alone.
struct NDNpcShopBuy {
  int32_t ShopId = 0;
  int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(NDNpcShopBuy, (), (ShopId, Count))

// SHOP_BUY request. IsFirst: bought from the shop window (false: repeated from
// a random-box result). UseMileage: the buy popup's mileage choice was ticked
// (the shop sends it then). Count is not set by the client.
struct NDShopBuy {
  int32_t ShopId = 0;
  bool UseMileage = false;
  int32_t Count = 0;
  bool IsFirst = false;
};
BOOST_DESCRIBE_STRUCT(NDShopBuy, (), (ShopId, UseMileage, Count, IsFirst))

// MEMBERSHIP_BENEFIT (both ways): one benefit.
struct NDMemberShipBenefit {
  MemberShipBenefitFlag Flag{};
};
BOOST_DESCRIBE_STRUCT(NDMemberShipBenefit, (), (Flag))

// ATTEND_INFO: the attendance state.
struct NDAttend {
  bool VipAttend = false;
  int32_t Count = 0;       // days attended
  int32_t EventCount = 0;  // days attended in the attendance event
  bool IsReward = false;
};
BOOST_DESCRIBE_STRUCT(NDAttend, (), (VipAttend, Count, EventCount, IsReward))

// MILITARY_GROW (both ways): the request fills Ability (a Type_Ability value, 1
// to 5) alone; the reply brings the grades before and after, the five military
// abilities in the order Strength, Vitality, Wisdom, Concentration,
// Intelligence, and the military points left.
struct NDMilitaryGrow {
  int32_t Ability = 0;
  int32_t Grade = 0;
  int32_t NewGrade = 0;
  std::optional<std::vector<int32_t>> MilAbilitys;
  int32_t MilPoint = 0;
};
BOOST_DESCRIBE_STRUCT(NDMilitaryGrow, (), (Ability, Grade, NewGrade, MilAbilitys, MilPoint))

// Every record of this header, for code that walks them all: X(record).
#define G_QUEST_MESSAGE_RECORDS(X) \
  X(NDQuestList) X(NDQuestBase) X(NDQuestAccept) X(NDQuestReward) X(NDQuestUpdate) X(NDQuestRemove) X(NDRewardInfo) \
  X(NDRewardGet) X(GMission) X(NDMissionList) X(NDMissionReward) X(NDMissionRewardUpdate) X(NDMissionUpdate) \
  X(MissionData) X(RankInfo) X(NDRankArena) X(NDRankCombat) X(NDRankFame) X(NDRankRaid) X(NDRankTrain) X(ShopItem) \
  X(NDShopInfo) X(NDNpcShopBuy) X(NDShopBuy) X(NDMemberShipBenefit) X(NDAttend) X(NDMilitaryGrow)
