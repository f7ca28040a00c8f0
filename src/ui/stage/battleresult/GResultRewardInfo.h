#pragma once
// The rewards a result hands to its reward frame: the bonus categories that
// applied, the rewards in server order, and the mode of the result.

#include <vector>

#include "masterdata/types/Type_Field.h"
#include "net/protocol/records/StageMessages.h"

struct GResultRewardInfo {
  Type_RewardFlag RewardFlag = Type_RewardFlag::None;
  std::vector<RewardItemInfo> RewardLists;
  Type_Field FieldType = Type_Field::None;
};
