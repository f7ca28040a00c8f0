#pragma once
// A quest's state: its step (a Type_QuestStep row: StandbyAccept 1, Progress 2,
// StandbyComplete 3) and its progress.

#include <cstdint>

#include <boost/describe/class.hpp>

struct GQuestData {
  int32_t QuestId = 0;
  int32_t CompleteStatus = 0;
  int32_t RequireValue = 0;
  int32_t RequireMax = 0;
};
BOOST_DESCRIBE_STRUCT(GQuestData, (), (QuestId, CompleteStatus, RequireValue, RequireMax))
