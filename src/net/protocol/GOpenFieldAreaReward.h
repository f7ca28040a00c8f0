#pragma once
// The reward time of one open-field area at a difficulty.

#include <cstdint>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"

struct GOpenFieldAreaReward {
  int32_t AreaID = 0;
  int32_t Difficulty = 0;
  GDateTime RewardTime;
};
BOOST_DESCRIBE_STRUCT(GOpenFieldAreaReward, (), (AreaID, Difficulty, RewardTime))
