#pragma once
// Kinds of shop product.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Goods : int32_t {
  None = 0,
  Normal = 1,
  Inapp = 2,
  CardLottery = 3,
  ItemLottery_TimeFree = 4,
  LevelGift = 5,
  DailyGift = 6,
  OrderValueInapp = 7,
  CardFixLottery = 8,
  Money = 9,
  ItemLottery = 10,
  ItemFixLottery = 11,
  CardLottery_TimeFree = 12,
  ItemLottery_CoolTime = 13,
  CardLottery_CoolTime = 14,
  Max = 15,
};
G_ENUM_NAMES(Type_Goods)
