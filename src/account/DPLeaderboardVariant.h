#pragma once
// Leaderboard spans and collections of the game-service operations.

#include <cstdint>

class DPLeaderboardVariant {
 public:
  static constexpr int32_t TIME_SPAN_DAILY = 0;
  static constexpr int32_t TIME_SPAN_WEEKLY = 1;
  static constexpr int32_t TIME_SPAN_ALL_TIME = 2;
  static constexpr int32_t COLLECTION_PUBLIC = 0;
  static constexpr int32_t COLLECTION_SOCIAL = 1;
};
