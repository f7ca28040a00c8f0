#pragma once
// Fields: table "Field", one row per open field, battle stage and challenge
// stage; `ID` is the field id the server and the other tables name. A stage's
// difficulty variants are rows of their own.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_Price.h"

#define DBC_Field_COLUMNS(COL, LANG)               \
  COL(int32_t, ID)                                 \
  COL(std::string, StageName)                      \
  LANG(StageTitle)                                 \
  COL(int32_t, FieldType)                          \
  COL(int32_t, OpenFieldType)                      \
  COL(int32_t, ScenarioField)                      \
  COL(int32_t, StageMissionType)                   \
  COL(int32_t, Difficulty)                         \
  COL(int32_t, TrainNumber)                        \
  COL(std::string, MapPrefab)                      \
  COL(std::string, NavData)                        \
  COL(std::string, SpawnData)                      \
  COL(std::string, MapENV)                         \
  COL(std::string, QuestFSMData)                   \
  COL(int32_t, MinLevel)                           \
  COL(int32_t, MaxLevel)                           \
  COL(int32_t, ReqPowerPoint)                      \
  COL(int32_t, PerfectScore)                       \
  COL(int32_t, StandardCleartime)                  \
  COL(std::string, Map2D)                          \
  COL(std::string, WorldMapIcon)                   \
  COL(std::string, FieldImage)                     \
  COL(std::string, BossBGM)                        \
  COL(std::string, FootStepEffect)                 \
  COL(int32_t, VitalPowerCount)                    \
  COL(int32_t, RevivePriceType01)                  \
  COL(int32_t, RevivePriceCount01)                 \
  COL(int32_t, RevivePriceType02)                  \
  COL(int32_t, RevivePriceCount02)                 \
  COL(int32_t, RevivePriceType03)                  \
  COL(int32_t, RevivePriceCount03)                 \
  COL(int32_t, GuideMonster01)                     \
  COL(int32_t, GuideMonster02)                     \
  COL(int32_t, GuideMonster03)                     \
  COL(int32_t, GuideMonster04)                     \
  COL(int32_t, GuideMonster05)                     \
  COL(int32_t, GuideRewardItem01)                  \
  COL(int32_t, GuideRewardItem02)                  \
  COL(int32_t, GuideRewardItem03)                  \
  COL(int32_t, GuideRewardItem04)                  \
  COL(int32_t, GuideRewardItem05)                  \
  COL(int32_t, GuideRewardItem06)                  \
  COL(int32_t, RewardGroup)                        \
  COL(int32_t, OnceReward_Warrior)                 \
  COL(int32_t, OnceRewardCount_Warrior)            \
  COL(int32_t, OnceReward_Magician)                \
  COL(int32_t, OnceRewardCount_Magician)           \
  COL(int32_t, OnceReward_Assassin)                \
  COL(int32_t, OnceRewardCount_Assassin)           \
  LANG(Script)                                     \
  COL(int32_t, ClearEXP)                           \
  COL(int32_t, ClearGold)                          \
  COL(int32_t, ClearGuildPoint)                    \
  COL(int32_t, ClearFamePoint)                     \
  COL(int32_t, EnterCount)                         \
  COL(int32_t, ClearTrainPoint)                    \
  COL(int32_t, ClearRaidPoint)                     \
  COL(int32_t, StaticReward01)                     \
  COL(int32_t, StaticRewardCount01)                \
  COL(int32_t, StaticReward_Warrior)               \
  COL(int32_t, StaticRewardCount_Warrior)          \
  COL(int32_t, StaticReward_Magician)              \
  COL(int32_t, StaticRewardCount_Magician)         \
  COL(int32_t, StaticReward_Assassin)              \
  COL(int32_t, StaticRewardCount_Assassin)         \
  COL(int32_t, CameraType)                         \
  COL(float, LookAtAngleXMin)                      \
  COL(float, LookAtAngleXMax)                      \
  COL(float, LookAtAngleYMin)                      \
  COL(float, LookAtAngleYMax)                      \
  COL(float, LookAtDistanceMin)                    \
  COL(float, LookAtDistanceMax)                    \
  COL(float, LookAtOffSetX)                        \
  COL(float, LookAtOffSetY)                        \
  COL(float, LookAtOffSetZ)                        \
  COL(float, LookAtFov)                            \
  COL(float, WatchingDistance)                     \
  COL(float, WatchingAngleSpeed)                   \
  COL(int32_t, WatchingSourceSocket)               \
  COL(int32_t, WatchingTargetSocket)               \
  LANG(StageMissionScript)                         \
  LANG(SuccessConditionScript)                     \
  LANG(FailedConditionScript)                      \
  LANG(FailedResultScript)                         \
  LANG(FieldNPCName)                               \
  COL(int32_t, StaticDeck_Warrior)                 \
  COL(int32_t, StaticDeck_Magician)                \
  COL(int32_t, StaticDeck_Assassin)                \
  LANG(StageConcept)                               \
  LANG(StageGuide01)                               \
  LANG(StageGuide02)                               \
  COL(int32_t, FunnelNumber)

// A price in one currency.
struct DBC_Price {
  Type_Price PriceType = Type_Price::None;
  int32_t Count = 0;
};

class DBC_Field : public DBC_Row<DBC_Field> {
  DBC_TABLE(DBC_Field)

  static constexpr int32_t kArenaField = 80001;
  // The field the world map shows when there is no player data.
  static constexpr int32_t kWorldMapDefaultField = 1001;

  // The VP an entry costs with the player's VP reduction `vpReduce`: from 1 on,
  // VitalPowerCount × vpReduce / 100 rounded to the nearest integer, halves to
  // the even one; below 1 VitalPowerCount itself.
  int32_t FinalVitalPowerCount(int32_t vpReduce) const;
  // The price of a revive after `revivesSoFar` revives in the stage (the first
  // three have one each); none beyond.
  std::optional<DBC_Price> RevivePrice(int32_t revivesSoFar) const;
  // The monsters (ids of at least 1) and the reward items (ids above 0) the
  // stage windows show, in column order.
  std::vector<int32_t> GuideMonsters() const;
  std::vector<int32_t> GuideRewardItems() const;
  // A training floor's first-clear reward (item id, count) for a class; any
  // other class gets none and the warning "Job Failed".
  std::optional<std::pair<int32_t, int32_t>> OnceReward(Type_Job job) const;
  // The funnel step's analytics text "{0:D2}_Dungeon{1:D2}" (FunnelNumber + 8,
  // FunnelNumber) for steps 1 to 50; none otherwise.
  std::optional<std::string> FunnelEventText() const;
  // The ad-tracking event of the step: "DUNGEON10" for 2, "DUNGEON20" for 12.
  std::optional<std::string> FunnelAdEvent() const;

  // The training floors in table order: floor k is the k-th row of kind
  // TrainField.
  static std::vector<const DBC_Field*> TrainFloors();
  // The open fields of the scenario world in table order (monster-book tabs).
  static std::vector<const DBC_Field*> ScenarioFields();
  // The open field auto battle recommends at `level`: the first row whose
  // `MinLevel` equals the level, then the open field of that row's region
  // (Type_ScenarioField's OpenFieldID); none when either is missing.
  static const DBC_Field* RecommendedOpenField(int32_t level);
};
