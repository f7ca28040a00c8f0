#pragma once
// NPCs: table "Npc", one row per NPC (the master-data entry of its object id):
// names, kind, portrait, the open field it stands in (`OpenFiedID`, the
// schema's spelling), model, animation, the stage entered through it at each
// difficulty (see DBC_StageFields.h), the monster-book flag and two event
// scripts.

#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_DifficultyBattle.h"

#define DBC_Npc_COLUMNS(COL, LANG)     \
  COL(int32_t, ID)                     \
  COL(std::string, DevName)            \
  LANG(NPCName)                        \
  LANG(SubName)                        \
  LANG(Script)                         \
  LANG(FieldName)                      \
  COL(int32_t, NPCType)                \
  COL(std::string, Icon)               \
  COL(int32_t, OpenFiedID)             \
  COL(std::string, PrefabFolder)       \
  COL(std::string, Prefab)             \
  COL(std::string, AnimationFolder)    \
  COL(std::string, AnimationName)      \
  COL(float, Scale)                    \
  COL(int32_t, FieldNormal)            \
  COL(int32_t, FieldHard)              \
  COL(int32_t, FieldHell)              \
  COL(float, WalkSpeed)                \
  COL(float, RunSpeed)                 \
  COL(std::string, PositionGroup)      \
  COL(bool, MonsterBook)               \
  COL(int32_t, Event_ScriptID1)        \
  COL(int32_t, Event_ScriptID2)

class DBC_Npc : public DBC_Row<DBC_Npc> {
  DBC_TABLE(DBC_Npc)

  // The NPCs whose talk panels the interface opens by id.
  static constexpr int32_t kAttributeChange = 1;
  static constexpr int32_t kCardMaking = 50001;
  static constexpr int32_t kRelicBoxShop = 50002;
  static constexpr int32_t kSecretShop = 50003;
  static constexpr int32_t kAdamantiumShop = 50004;

  // The first NPC in table order whose stage at `difficulty` is `fieldId`.
  static const DBC_Npc* FindByStageField(int32_t fieldId, Type_DifficultyBattle difficulty);
  // The NPCs of the NPC list (kinds NPC_RelictBox to NPC_Adamantium) and of
  // the monster book, in table order.
  static std::vector<const DBC_Npc*> ListedNpcs();
  static std::vector<const DBC_Npc*> MonsterBookNpcs();
};
