/*
 * Attachment points for hands, feet, weapons, effects and cameras share one gapless numbering from
 * 1 to 34, with a name for each.
 */
#pragma once
// Named attachment points (sockets) of character and object models.

#include <cstdint>

#include "core/EnumNames.h"

// Left and right do not keep one order: LeftHand 2 comes before RightHand 3, but WeaponRight 11
// before WeaponLeft 12. The FrostBlade sockets can be computed, as 20 plus their number;
// ShootPosition 17 and ShootPosition2 25 cannot.
#define G_TYPE_SOCKET_VALUES(X) \
  X(None, 0) \
  X(Root, 1) \
  X(LeftHand, 2) \
  X(RightHand, 3) \
  X(AnimCamera, 4) \
  X(AnimCameraTarget, 5) \
  X(DamageFont, 6) \
  X(HeadMarkPosition, 7) \
  X(Chest, 8) \
  X(LeftFoot, 9) \
  X(RightFoot, 10) \
  X(WeaponRight, 11) \
  X(WeaponLeft, 12) \
  X(BuffPosition, 13) \
  X(HeadBuff, 14) \
  X(ArmorLight, 15) \
  X(WeaponLight, 16) \
  X(ShootPosition, 17) \
  X(SimpleCameraLookat, 18) \
  X(SimpleCamerapos, 19) \
  X(MainCameraTarget, 20) \
  X(FrostBlade01, 21) \
  X(FrostBlade02, 22) \
  X(FrostBlade03, 23) \
  X(FrostBlade04, 24) \
  X(ShootPosition2, 25) \
  X(Head, 26) \
  X(RaidCameraPlayer, 27) \
  X(RaidCameraTarget, 28) \
  X(Mouth, 29) \
  X(Tongue, 30) \
  X(BalloonPosition, 31) \
  X(WatchCamera, 32) \
  X(WatchCameraTarget, 33) \
  X(FixHeadBuff, 34) \
  X(Max, 35)
G_ENUM(Type_Socket, int32_t, G_TYPE_SOCKET_VALUES)
