#pragma once
// One reward: an item table id and an amount.

#include <cstdint>

#include <boost/describe/class.hpp>

struct GRewardInfo {
  int32_t TableId = 0;
  int32_t StackCount = 0;
};
BOOST_DESCRIBE_STRUCT(GRewardInfo, (), (TableId, StackCount))
