#pragma once
// Portals into stages: table "Npc_Portal"; a portal area in a field scene
// names its row by `ID`. The stage per difficulty: see DBC_StageFields.h.

#include "masterdata/store/DBC_Base.h"

#define DBC_Npc_Portal_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(std::string, DevName)               \
  LANG(PortalName)                        \
  LANG(SubName)                           \
  LANG(Script)                            \
  LANG(FieldName)                         \
  COL(std::string, Icon)                  \
  COL(int32_t, OpenFieldID)               \
  COL(int32_t, FieldNormal)               \
  COL(int32_t, FieldHard)                 \
  COL(int32_t, FieldHell)                 \
  COL(std::string, PositionGroup)

class DBC_Npc_Portal : public DBC_Row<DBC_Npc_Portal> {
  DBC_TABLE(DBC_Npc_Portal)
};
