/*
 * Numbers the product kinds 1 to 14. The lottery kinds are not contiguous (3, 4, 8 and 10 to 14),
 * so a single range test cannot pick them out.
 */
#pragma once
// Kinds of shop product.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_GOODS_VALUES(X) \
  X(None, 0) \
  X(Normal, 1) \
  X(Inapp, 2) \
  X(CardLottery, 3) \
  X(ItemLottery_TimeFree, 4) \
  X(LevelGift, 5) \
  X(DailyGift, 6) \
  X(OrderValueInapp, 7) \
  X(CardFixLottery, 8) \
  X(Money, 9) \
  X(ItemLottery, 10) \
  X(ItemFixLottery, 11) \
  X(CardLottery_TimeFree, 12) \
  X(ItemLottery_CoolTime, 13) \
  X(CardLottery_CoolTime, 14) \
  X(Max, 15)
G_ENUM(Type_Goods, int32_t, G_TYPE_GOODS_VALUES)
