#pragma once
// The kinds of content that carry a "new" badge: one badge-info object per kind
// in the badge registry (GNewMarkMgr).

#include <cstdint>

enum class NewMarkType : int32_t {
  None = 0,
  Item = 1,
  Card = 2,
  Forge = 3,
  Store = 4,
  Challenge = 5,
  Adventrue = 6,
  EventAttendance = 7,
  GrowthPackage = 8,
  MonthPackage = 9,
  OpenFieldBuff = 10,
  MonsterBook = 11,
  Rank = 12,
  Party = 13,
  Guild = 14,
  Mission = 15,
  RecommendedProducts = 16,
  Mail = 17,
  Membership = 18,
  TopBarOption = 19,
  Attendance = 20,
  OpenFieldLeft = 21,
  Friend = 22,
  Chat = 23,
  Max = 24,
};
