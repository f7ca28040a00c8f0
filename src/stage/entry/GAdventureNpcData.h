#pragma once
// One stage of the adventure map, filled by the adventure map window: where
// its NPC stands, the stage row's ids and the player's scores on its fields.

#include <boost/describe/class.hpp>

#include <cstdint>

struct GAdventureNpcData {
  int32_t NpcID = 0;
  int32_t PortalID = 0;
  int32_t AreaID = 0;     // from the stage row
  int32_t AreaIndex = 0;  // the area's place in the area list
  int32_t StageNumber = 0;
  int32_t StageId = 0;  // from the stage row
  // The Score of the player's clear record of the NPC's field of that
  // difficulty, 0 without one.
  int32_t NormalScore = 0;
  int32_t HardScore = 0;
  int32_t HellScore = 0;
  // The NPC's three fields.
  int32_t NormalFieldId = 0;
  int32_t HardFieldId = 0;
  int32_t HellFieldId = 0;
};
BOOST_DESCRIBE_STRUCT(GAdventureNpcData, (), (NpcID, PortalID, AreaID, AreaIndex, StageNumber, StageId, NormalScore,
                                              HardScore, HellScore, NormalFieldId, HardFieldId, HellFieldId))
