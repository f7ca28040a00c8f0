/*
 * Shop tabs have their own numbering: Crystal is 3 and Gold 4 here, but 2 and 1 in Type_Price.
 */
#pragma once
// Tabs of the general shop.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_SHOP_TAB_VALUES(X) \
  X(None, 0) \
  X(Equip, 1) \
  X(Card, 2) \
  X(Crystal, 3) \
  X(Gold, 4) \
  X(Dena, 5) \
  X(Expendable, 6) \
  X(Max, 7)
G_ENUM(Type_ShopTab, int32_t, G_TYPE_SHOP_TAB_VALUES)
