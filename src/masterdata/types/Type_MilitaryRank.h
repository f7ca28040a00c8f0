#pragma once
// Military ranks.

#include <cstdint>

#include "core/EnumNames.h"

enum class Type_MilitaryRank : int32_t {
  None = 0,
  TrainingSoldier = 1,
  GuardSoldier = 2,
  CombatSoldier = 3,
  LightInfantry = 4,
  HeavyInfantry = 5,
  SemiKnight = 6,
  Knight = 7,
  KnightMaster = 8,
  RoyalGuardian = 9,
  RoyalGuardLeader = 10,
  RoyalGuardMaster = 11,
  CaptainRoyalGuard = 12,
  KingGuardian = 13,
  KingGuardOfficer = 14,
  Commander = 15,
  GrandCommander = 16,
  Admiral = 17,
  GrandAdmiral = 18,
  General = 19,
  GrandGeneral = 20,
  Max = 21,
};
G_ENUM_NAMES(Type_MilitaryRank)
