#pragma once
// The kinds of content that carry a "new" badge: one badge-info object per kind
// in the badge registry (GNewMarkMgr).

#include <cstdint>

#include "core/EnumNames.h"

#define G_NEW_MARK_TYPE_VALUES(X) \
  X(None, 0) \
  X(Item, 1) \
  X(Card, 2) \
  X(Forge, 3) \
  X(Store, 4) \
  X(Challenge, 5) \
  X(Adventrue, 6) \
  X(EventAttendance, 7) \
  X(GrowthPackage, 8) \
  X(MonthPackage, 9) \
  X(OpenFieldBuff, 10) \
  X(MonsterBook, 11) \
  X(Rank, 12) \
  X(Party, 13) \
  X(Guild, 14) \
  X(Mission, 15) \
  X(RecommendedProducts, 16) \
  X(Mail, 17) \
  X(Membership, 18) \
  X(TopBarOption, 19) \
  X(Attendance, 20) \
  X(OpenFieldLeft, 21) \
  X(Friend, 22) \
  X(Chat, 23) \
  X(Max, 24)
G_ENUM(NewMarkType, int32_t, G_NEW_MARK_TYPE_VALUES)
