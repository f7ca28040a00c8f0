/*
 * Numbers the slots 1 to 15 in step with Type_Item. A further slot at 16 would break that match,
 * because 16 is Card there.
 */
#pragma once
// Equipment slots of a character.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_EQUIP_SLOT_VALUES(X) \
  X(None, 0) \
  X(Weapon, 1) \
  X(Helmet, 2) \
  X(Shoulder, 3) \
  X(Armor, 4) \
  X(Belt, 5) \
  X(Gauntlet, 6) \
  X(Boots, 7) \
  X(Ring, 8) \
  X(Earmuff, 9) \
  X(Necklace, 10) \
  X(Deco, 11) \
  X(Charm, 12) \
  X(AvatarWeapon, 13) \
  X(AvatarBody, 14) \
  X(AvatarBooster, 15) \
  X(Max, 16)
G_ENUM(Type_EquipSlot, int32_t, G_TYPE_EQUIP_SLOT_VALUES)
