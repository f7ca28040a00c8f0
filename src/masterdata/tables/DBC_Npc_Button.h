#pragma once
// The interaction button of an NPC: table "Npc_Button". The trigger sphere on
// the NPC has `Radius`; the button runs the shortcut command named by
// `Name_Ref` of the Type_UIWindow row `Shortcut`.

#include "masterdata/store/DBC_Base.h"

#define DBC_Npc_Button_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(int32_t, Npc)                       \
  COL(int32_t, NpcType)                   \
  COL(int32_t, Radius)                    \
  COL(std::string, IconName)              \
  LANG(FieldBTN)                          \
  COL(int32_t, Shortcut)

class DBC_Npc_Button : public DBC_Row<DBC_Npc_Button> {
  DBC_TABLE(DBC_Npc_Button)

  // An NPC's button: the first row in table order for the NPC, or none.
  static const DBC_Npc_Button* FindByNpc(int32_t npcId);
};
