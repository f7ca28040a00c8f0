#pragma once
// Attachment positions of avatar pieces; there is no value 0.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_AvatarEquipPosition : int32_t {
  AvatarWeaponRight = 1,
  AvatarWeaponLeft = 2,
  AvatarBody = 3,
  AvatarBooster = 4,
  Max = 5,
};
G_ENUM_NAMES(Type_AvatarEquipPosition)
