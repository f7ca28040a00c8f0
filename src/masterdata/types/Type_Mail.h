#pragma once
// Kinds of mail. The value 16 has no name.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Mail : int32_t {
  None = 0,
  Attendance = 1,
  AttendanceEvent = 2,
  AttendanceGuild = 3,
  MailEvent = 4,
  CouponReward = 5,
  CheckingReward = 6,
  ItemInvenLack = 7,
  CardInvenLack = 8,
  CurrencyInvenLack = 9,
  StoreBuyGoods = 10,
  FriendMail = 11,
  Levelup = 12,
  Ranking = 13,
  Mission = 14,
  MonsterBook = 15,
  Train = 17,
  StarCount = 18,
  StageEnter = 19,
  AreaClearReward = 20,
  Max = 21,
};
G_ENUM_NAMES(Type_Mail)
