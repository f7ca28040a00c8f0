#pragma once
// Named attachment points (sockets) of character and object models.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_Socket : int32_t {
  None = 0,
  Root = 1,
  LeftHand = 2,
  RightHand = 3,
  AnimCamera = 4,
  AnimCameraTarget = 5,
  DamageFont = 6,
  HeadMarkPosition = 7,
  Chest = 8,
  LeftFoot = 9,
  RightFoot = 10,
  WeaponRight = 11,
  WeaponLeft = 12,
  BuffPosition = 13,
  HeadBuff = 14,
  ArmorLight = 15,
  WeaponLight = 16,
  ShootPosition = 17,
  SimpleCameraLookat = 18,
  SimpleCamerapos = 19,
  MainCameraTarget = 20,
  FrostBlade01 = 21,
  FrostBlade02 = 22,
  FrostBlade03 = 23,
  FrostBlade04 = 24,
  ShootPosition2 = 25,
  Head = 26,
  RaidCameraPlayer = 27,
  RaidCameraTarget = 28,
  Mouth = 29,
  Tongue = 30,
  BalloonPosition = 31,
  WatchCamera = 32,
  WatchCameraTarget = 33,
  FixHeadBuff = 34,
  Max = 35,
};
G_ENUM_NAMES(Type_Socket)
