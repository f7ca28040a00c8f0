#pragma once
// Stages on the adventure map: table "Map_Stage". A stage sits on an area page
// (`MapArea`) and is entered through an NPC (`NPCID`), whose three field ids
// are the stage's difficulties. Stage ids are the open field's id × 10000 plus
// a part whose last two digits are `StageNumber`. `PotalID` is the schema's.

#include <vector>

#include "masterdata/store/DBC_Base.h"

#define DBC_Map_Stage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(int32_t, FieldID)                  \
  COL(int32_t, MapArea)                  \
  COL(int32_t, StageNumber)              \
  COL(int32_t, NPCID)                    \
  COL(int32_t, PotalID)

class DBC_Map_Stage : public DBC_Row<DBC_Map_Stage> {
  DBC_TABLE(DBC_Map_Stage)

  // The stages of an open field, and those of one area page, in table order.
  static std::vector<const DBC_Map_Stage*> OfField(int32_t fieldId);
  static std::vector<const DBC_Map_Stage*> OfArea(int32_t areaId);

  // The stage number a quest's check stage names: (checkStage − the quest's
  // open field × 10000) mod 100.
  static int64_t StageNumberOfCheckStage(int32_t checkStage, int32_t questOpenFieldId);
  // Whether this stage carries the marker of a quest with that check stage and
  // open field: its id is the check stage, its number the one named, and it
  // lies in the quest's open field.
  bool CarriesQuestMarker(int32_t checkStage, int32_t questOpenFieldId) const;
};
