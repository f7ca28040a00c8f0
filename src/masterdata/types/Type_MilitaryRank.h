/*
 * Numbers 20 ranks without a gap, from TrainingSoldier (1) to GrandGeneral (20), so the count of
 * real ranks is Max minus one. Inserting a rank would renumber all those after it.
 */
#pragma once
// Military ranks.

#include <cstdint>

#include "core/EnumNames.h"

#define G_TYPE_MILITARY_RANK_VALUES(X) \
  X(None, 0) \
  X(TrainingSoldier, 1) \
  X(GuardSoldier, 2) \
  X(CombatSoldier, 3) \
  X(LightInfantry, 4) \
  X(HeavyInfantry, 5) \
  X(SemiKnight, 6) \
  X(Knight, 7) \
  X(KnightMaster, 8) \
  X(RoyalGuardian, 9) \
  X(RoyalGuardLeader, 10) \
  X(RoyalGuardMaster, 11) \
  X(CaptainRoyalGuard, 12) \
  X(KingGuardian, 13) \
  X(KingGuardOfficer, 14) \
  X(Commander, 15) \
  X(GrandCommander, 16) \
  X(Admiral, 17) \
  X(GrandAdmiral, 18) \
  X(General, 19) \
  X(GrandGeneral, 20) \
  X(Max, 21)
G_ENUM(Type_MilitaryRank, int32_t, G_TYPE_MILITARY_RANK_VALUES)
