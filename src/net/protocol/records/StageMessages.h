#pragma once
// Bodies of stages and battles: the phase messages of a running stage, stage
// entry with its party invitations, the stage logs, the training, raid, arena
// and weekday modes with their results, and the game messages of a battle.
// The battle results share the reward part NDRewardData.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/EnumFlags.h"
#include "core/codec/GDateTime.h"
#include "core/codec/GOrderedMap.h"
#include "net/protocol/GPosition.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/GStageEntryMember.h"

// The bonuses that applied to a reward; any combination may be set.
enum class Type_RewardFlag : int32_t {
  None = 0,
  StageClear = 1,
  Group = 2,
  Event = 4,
  StagePerfectClear = 8,
  MemberShip = 16,
  HotTime = 32,
};
G_ENUM_FLAGS(Type_RewardFlag)

enum class BattleRewardItemType : int32_t {
  Gold = 0,
  Card = 1,
  Item = 2,
};

// Declared by the protocol; no record uses it.
enum class BattleRewardType : int32_t {
  Clear = 0,
  Party = 1,
  SSRank = 2,
  Event = 3,
  VIP = 4,
};

// PHASE_START_SEQUENCE: the state the stage's phase graph moves to next.
struct NDPhaseStartSequence {
  int32_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(NDPhaseStartSequence, (), (Id))

// STAGE_ENTRY_READY request: the party leader's entry into a stage. Leader is
// the object id of the leader's own character; FieldId and Difficulty (a
// Type_DifficultyBattle value) are -1 while none is chosen; a member is listed
// at most once.
struct NDStageEntryInfo {
  uint64_t Leader = 0;
  int32_t FieldId = 0;
  int32_t Difficulty = 0;
  std::vector<GStageEntryMember> Members;
};
BOOST_DESCRIBE_STRUCT(NDStageEntryInfo, (), (Leader, FieldId, Difficulty, Members))

// STAGE_ENTRY_UPDATE: an entry group as the server sees it. EntryStep is a
// Type_StageEntryStep value; ReadyToEntry starts the countdown to the entry.
struct NDStageEntryUpdate {
  uint64_t Leader = 0;
  std::string LeaderName;
  int32_t FieldId = 0;
  int32_t Difficulty = 0;
  std::vector<GStageEntryMember> Members;
  int32_t EntryStep = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageEntryUpdate, (), (Leader, LeaderName, FieldId, Difficulty, Members, EntryStep))

// STAGE_ENTRY_START reply: an empty object, handed on with the return code.
struct NDStageEntryStart {};
BOOST_DESCRIBE_STRUCT(NDStageEntryStart, (), ())

// STAGE_JOIN_REQUEST: a leader (Name) invites this player into a stage.
struct NDStageJoinRequest {
  int32_t FieldId = 0;
  std::string Name;
  uint32_t Leader = 0;  // sent back in the accept or the cancel
};
BOOST_DESCRIBE_STRUCT(NDStageJoinRequest, (), (FieldId, Name, Leader))

// STAGE_JOIN_ACCEPT request.
struct NDStageJoinAccept {
  uint32_t Leader = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageJoinAccept, (), (Leader))

// STAGE_JOIN_CANCEL request.
struct NDStageJoinCancel {
  uint32_t Leader = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageJoinCancel, (), (Leader))

// STAGE_LOG_INFO: one clear record per stage.
struct NDStageClear {
  std::vector<GStageClearInfo> Logs;
};
BOOST_DESCRIBE_STRUCT(NDStageClear, (), (Logs))

// SATGE_LOG_UPDATE: one changed clear record (absent: nothing to apply).
struct NDStageClearUpdate {
  std::optional<GStageClearInfo> Info;
};
BOOST_DESCRIBE_STRUCT(NDStageClearUpdate, (), (Info))

// STAGE_MODE_TRAIN request: the training field.
struct NDStageModeTrain {
  int32_t FieldId = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageModeTrain, (), (FieldId))

// STAGE_MODE_ARENA reply: the player's arena standing.
struct NDStageModeArena {
  int32_t KeepWin = 0;
  int32_t MaxKeepWin = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t Score = 0;
  int32_t Rank = 0;
  int32_t RankJoinCount = 0;
  int32_t JoinCountLimit = 0;  // free entries left
  int32_t LeftSeconds = 0;     // until the next entry is recharged
  int32_t League = 0;
  int32_t LeagueCloseSeconds = 0;
  bool SeasonOpen = false;
  bool SeasonFirst = false;
  int32_t MatchMode = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageModeArena, (), (KeepWin, MaxKeepWin, Win, Lose, Score, Rank, RankJoinCount,
                                             JoinCountLimit, LeftSeconds, League, LeagueCloseSeconds, SeasonOpen,
                                             SeasonFirst, MatchMode))

// STAGE_MODE_ARENA_PREPARE (both ways). The request carries UseCrystal alone;
// the reply describes the opponent found.
struct NDStageModeArenaPrepare {
  bool UseCrystal = false;
  int32_t Job = 0;
  int32_t Level = 0;
  int32_t AvatarWeapon = 0;
  int32_t AvatarArmor = 0;
  int32_t AvatarBooster = 0;
  int32_t AttackPower = 0;
  std::optional<std::string> Name;
  uint32_t PlayerId = 0;
  int32_t ArenaScore = 0;
  bool IsAiPlayer = false;
};
BOOST_DESCRIBE_STRUCT(NDStageModeArenaPrepare, (), (UseCrystal, Job, Level, AvatarWeapon, AvatarArmor, AvatarBooster,
                                                    AttackPower, Name, PlayerId, ArenaScore, IsAiPlayer))

// One raid field's count, shown on its slot.
struct NDRaidInfo {
  int32_t FieldId = 0;
  int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(NDRaidInfo, (), (FieldId, Count))

// STAGE_RAID_INFO reply: the raid season and the player's standing.
struct NDStageModeRaid {
  int32_t ClearCount = 0;
  int32_t RaidPoint = 0;
  bool SeasonOpen = false;
  bool SeasonFirst = false;
  int32_t LeftSeconds = 0;  // left in the open season
  GDateTime OpenDay;        // when the next season opens
  std::vector<NDRaidInfo> Raids;
};
BOOST_DESCRIBE_STRUCT(NDStageModeRaid, (), (ClearCount, RaidPoint, SeasonOpen, SeasonFirst, LeftSeconds, OpenDay,
                                            Raids))

// STAGE_MODE_WEEKDAY reply: today's dungeon (Day from 1) and today's entries.
struct NDWeekDayInfo {
  int32_t Day = 0;
  int32_t EnterCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDWeekDayInfo, (), (Day, EnterCount))

// STAGE_MODE_WEEKDAY_START request: a Type_DifficultyBattle value.
struct NDWeekDayEnter {
  int32_t Difficulty = 0;
};
BOOST_DESCRIBE_STRUCT(NDWeekDayEnter, (), (Difficulty))

// GAME_DECK_CHOICE request: the deck to fight with.
struct NDGameDeckChoice {
  std::string DeckId;
};
BOOST_DESCRIBE_STRUCT(NDGameDeckChoice, (), (DeckId))

// GAME_CARD_LIST: the battle deck's size, the cards first pulled into the hand
// and the next card to be drawn.
struct NDGameCardList {
  int32_t CardCount = 0;
  std::vector<uint32_t> Cards;
  uint32_t NextCardId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGameCardList, (), (CardCount, Cards, NextCardId))

// GAME_SELECT_TARGET (both ways): the chosen target's object id.
struct NDGameSelectTarget {
  uint64_t ObjectId = 0;
};
BOOST_DESCRIBE_STRUCT(NDGameSelectTarget, (), (ObjectId))

// One reward of a battle result; RewardItem is shown as the item row of that id.
struct RewardItemInfo {
  BattleRewardItemType RewardItemType{};
  int32_t RewardItem = 0;
  int32_t RewardItemAmount = 0;
};
BOOST_DESCRIBE_STRUCT(RewardItemInfo, (), (RewardItemType, RewardItem, RewardItemAmount))

// The reward part of the battle results: the bonuses that applied and the
// rewards in the order the result screen shows them.
struct NDRewardData {
  Type_RewardFlag RewardFlags{};
  std::vector<RewardItemInfo> RewardLists;
};
BOOST_DESCRIBE_STRUCT(NDRewardData, (), (RewardFlags, RewardLists))

// GAME_RESULT: result of a battle-field stage. VipExp and MissionSuccess are
// not read by the client.
struct NDGameResult : NDRewardData {
  int32_t Gold = 0;
  int32_t Score = 0;  // time score
  int32_t BonusScore = 0;
  int32_t OverHitScore = 0;
  int32_t FamePoint = 0;
  int32_t Exp = 0;
  int32_t VipExp = 0;
  bool LevelUp = false;
  bool Success = false;
  bool MissionSuccess = false;
  int32_t StarCount = 0;
  int32_t PlayTime = 0;
  uint32_t FieldInstanceID = 0;
};
BOOST_DESCRIBE_STRUCT(NDGameResult, (NDRewardData), (Gold, Score, BonusScore, OverHitScore, FamePoint, Exp, VipExp,
                                                     LevelUp, Success, MissionSuccess, StarCount, PlayTime,
                                                     FieldInstanceID))

// STAGE_TRAIN_RESULT: result of a training stage.
struct NDTrainResult : NDRewardData {
  int32_t Gold = 0;
  int32_t Score = 0;
  int32_t BonusScore = 0;
  int32_t OverHitScore = 0;
  int32_t FamePoint = 0;
  int32_t Exp = 0;
  int32_t VipExp = 0;
  bool LevelUp = false;
  bool Success = false;
  int32_t StarCount = 0;
  int32_t PlayTime = 0;
  int32_t GainGuildPoint = 0;
  uint32_t FieldInstanceID = 0;
};
BOOST_DESCRIBE_STRUCT(NDTrainResult, (NDRewardData), (Gold, Score, BonusScore, OverHitScore, FamePoint, Exp, VipExp,
                                                      LevelUp, Success, StarCount, PlayTime, GainGuildPoint,
                                                      FieldInstanceID))

// STAGE_RAID_RESULT: result of a raid. AccumScore is not read by the client.
struct NDRaidResult : NDRewardData {
  int32_t SuccessCount = 0;
  int32_t AccumScore = 0;
  int32_t Score = 0;
  int32_t GainGuildPoint = 0;
  int32_t ContributePoint = 0;
  bool Success = false;
  int32_t StarCount = 0;
  uint32_t FieldInstanceID = 0;
  int32_t PlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDRaidResult, (NDRewardData), (SuccessCount, AccumScore, Score, GainGuildPoint,
                                                     ContributePoint, Success, StarCount, FieldInstanceID, PlayTime))

// STAGE_MODE_WEEKDAY_RESULT: result of a weekday dungeon (members as in
// NDGameResult, in their own order).
struct NDWeekDayResult : NDRewardData {
  int32_t BonusScore = 0;
  int32_t Gold = 0;
  int32_t FamePoint = 0;
  bool LevelUp = false;
  int32_t OverHitScore = 0;
  int32_t PlayTime = 0;
  int32_t Score = 0;
  int32_t StarCount = 0;
  bool Success = false;
  int32_t GuildPoint = 0;
  uint32_t FieldInstanceID = 0;
};
BOOST_DESCRIBE_STRUCT(NDWeekDayResult, (NDRewardData), (BonusScore, Gold, FamePoint, LevelUp, OverHitScore, PlayTime,
                                                        Score, StarCount, Success, GuildPoint, FieldInstanceID))

// STAGE_PVP_RESULT: result of a duel.
struct NDPvpResult {
  bool IsWin = false;
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t KeepWin = 0;
  int32_t MaxKeepWin = 0;
  int32_t GainScore = 0;
  uint32_t FieldInstanceID = 0;
  int32_t PlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDPvpResult, (), (IsWin, Win, Lose, KeepWin, MaxKeepWin, GainScore, FieldInstanceID, PlayTime))

// STAGE_ARENA_RESULT: result of an arena fight, with the leagues before and
// after it.
struct NDArenaResult {
  bool IsWin = false;
  int32_t KeepWin = 0;
  int32_t MaxKeepWin = 0;
  int32_t Win = 0;
  int32_t Lose = 0;
  int32_t GainScore = 0;
  int32_t GainGuildPoint = 0;
  int32_t Score = 0;
  int32_t OldLeague = 0;
  int32_t NewLeague = 0;
  int32_t OldMaxLeague = 0;
  int32_t NewMaxLeague = 0;
  uint32_t FieldInstanceID = 0;
  int32_t PlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDArenaResult, (), (IsWin, KeepWin, MaxKeepWin, Win, Lose, GainScore, GainGuildPoint, Score,
                                          OldLeague, NewLeague, OldMaxLeague, NewMaxLeague, FieldInstanceID, PlayTime))

// Declared in the protocol; no message of the client carries them.
struct NDPhase {
  int32_t PhaseId = 0;
  int32_t FieldId = 0;
  int32_t ViewType = 0;
  std::string ViewPrefab;
  GPosition ViewPos;
  int32_t BossId = 0;
};
BOOST_DESCRIBE_STRUCT(NDPhase, (), (PhaseId, FieldId, ViewType, ViewPrefab, ViewPos, BossId))

struct NDGameDeckShow {
  GOrderedMap<int32_t, std::string> Decks;
  int32_t DefaultDeck = 0;
};
BOOST_DESCRIBE_STRUCT(NDGameDeckShow, (), (Decks, DefaultDeck))

struct NDGameStart {};
BOOST_DESCRIBE_STRUCT(NDGameStart, (), ())

struct NDGameFail {};
BOOST_DESCRIBE_STRUCT(NDGameFail, (), ())

struct NDStageTimeUpdate {
  int32_t PlayTime = 0;
};
BOOST_DESCRIBE_STRUCT(NDStageTimeUpdate, (), (PlayTime))

// Every record of this header, for code that walks them all: X(record).
#define G_STAGE_MESSAGE_RECORDS(X) \
  X(NDPhaseStartSequence) X(NDStageEntryInfo) X(NDStageEntryUpdate) X(NDStageEntryStart) X(NDStageJoinRequest) \
  X(NDStageJoinAccept) X(NDStageJoinCancel) X(NDStageClear) X(NDStageClearUpdate) X(NDStageModeTrain) \
  X(NDStageModeArena) X(NDStageModeArenaPrepare) X(NDRaidInfo) X(NDStageModeRaid) X(NDWeekDayInfo) \
  X(NDWeekDayEnter) X(NDGameDeckChoice) X(NDGameCardList) X(NDGameSelectTarget) X(RewardItemInfo) X(NDRewardData) \
  X(NDGameResult) X(NDTrainResult) X(NDRaidResult) X(NDWeekDayResult) X(NDPvpResult) X(NDArenaResult) X(NDPhase) \
  X(NDGameDeckShow) X(NDGameStart) X(NDGameFail) X(NDStageTimeUpdate)
