#pragma once
// The analytics event of a completed mission.

#include <cstdint>
#include <string>

#include "masterdata/types/Type_MissionCategory.h"

class GTapjoyIndicatorMission {
 public:
  GTapjoyIndicatorMission() = delete;
  static void Indicate(int32_t id, Type_MissionCategory category);
  // "일일미션_<id>", "주간미션_", "월간미션_" (period missions by their detail),
  // "일반미션_", "순차임무_", "이달의미션_"; "미션 카테고리 오류" otherwise.
  static std::string MissionText(int32_t id, Type_MissionCategory category);
};
