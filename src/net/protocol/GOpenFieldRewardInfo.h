#pragma once
// The reward state of one open-field scenario (a Type_ScenarioField row).

#include <cstdint>

#include <boost/describe/class.hpp>

#include "net/protocol/ModelEnums.h"

struct GOpenFieldRewardInfo {
  RewardCategoryType RewardType{};
  int32_t ScenarioType = 0;
  int32_t EnterCount = 0;
  int32_t EnterIndex = 0;
  int32_t RewardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(GOpenFieldRewardInfo, (), (RewardType, ScenarioType, EnterCount, EnterIndex, RewardIndex))
