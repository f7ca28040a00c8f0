#pragma once
// Attachment positions of avatar pieces; there is no value 0.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_AVATAR_EQUIP_POSITION_VALUES(X) \
  X(AvatarWeaponRight, 1) \
  X(AvatarWeaponLeft, 2) \
  X(AvatarBody, 3) \
  X(AvatarBooster, 4) \
  X(Max, 5)
G_ENUM(Type_AvatarEquipPosition, int32_t, G_TYPE_AVATAR_EQUIP_POSITION_VALUES)
