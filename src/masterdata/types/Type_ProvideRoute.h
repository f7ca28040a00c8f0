#pragma once
// Where a bought product is delivered.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_ProvideRoute : int32_t {
  None = 0,
  Mail = 1,
  WeaponInventory = 2,
  ProtectionInventory = 3,
  AccessoryInventory = 4,
  AvatarInventory = 5,
  WeaponProtectionInventory = 6,
  RawMaterialInventory = 7,
  CardInventory = 8,
  GoodsInventory = 9,
  Max = 10,
};
G_ENUM_NAMES(Type_ProvideRoute)
