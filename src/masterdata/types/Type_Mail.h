/*
 * Numbers the mail kinds 1 to 20. A loop over that range also meets the unnamed 16, and Train must
 * stay at 17 rather than close the gap.
 */
#pragma once
// Kinds of mail. The value 16 has no name.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MAIL_VALUES(X) \
  X(None, 0) \
  X(Attendance, 1) \
  X(AttendanceEvent, 2) \
  X(AttendanceGuild, 3) \
  X(MailEvent, 4) \
  X(CouponReward, 5) \
  X(CheckingReward, 6) \
  X(ItemInvenLack, 7) \
  X(CardInvenLack, 8) \
  X(CurrencyInvenLack, 9) \
  X(StoreBuyGoods, 10) \
  X(FriendMail, 11) \
  X(Levelup, 12) \
  X(Ranking, 13) \
  X(Mission, 14) \
  X(MonsterBook, 15) \
  X(Train, 17) \
  X(StarCount, 18) \
  X(StageEnter, 19) \
  X(AreaClearReward, 20) \
  X(Max, 21)
G_ENUM(Type_Mail, int32_t, G_TYPE_MAIL_VALUES)
