/*
 * Delivery routes are plain ordinals, not flags to be combined: WeaponProtectionInventory is its
 * own value, 6, and no sum of WeaponInventory 2 and ProtectionInventory 3.
 */
#pragma once
// Where a bought product is delivered.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_PROVIDE_ROUTE_VALUES(X) \
  X(None, 0) \
  X(Mail, 1) \
  X(WeaponInventory, 2) \
  X(ProtectionInventory, 3) \
  X(AccessoryInventory, 4) \
  X(AvatarInventory, 5) \
  X(WeaponProtectionInventory, 6) \
  X(RawMaterialInventory, 7) \
  X(CardInventory, 8) \
  X(GoodsInventory, 9) \
  X(Max, 10)
G_ENUM(Type_ProvideRoute, int32_t, G_TYPE_PROVIDE_ROUTE_VALUES)
