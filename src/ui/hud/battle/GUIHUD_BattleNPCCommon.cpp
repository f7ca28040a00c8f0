/*
 * Sets up the battle frame of a monster that shows the monster's own name and a portrait. The base
 * Initialize must run first, because it stores the object id by which the name and portrait calls
 * look the monster up.
 */
#include "ui/hud/battle/GUIHUD_BattleNPCCommon.h"

#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/GUnitData.h"
#include "world/monsters/GMonster.h"

bool GUIHUD_BattleNPCCommon::Initialize(const std::any& data) {
  if (!GUIHUD_BattleUnit::Initialize(data)) return false;
  // Sets the slot and template path that OnChangePortrait needs below.
  PortraitInit();
  const GUnitData* unit = UnitDataOf(data);
  if (!unit) return false;
  OnChangeSchool(static_cast<Type_School>(unit->School));
  OnChangeFrame();
  OnChangePortrait();
  return true;
}

void GUIHUD_BattleNPCCommon::OnChangeName(const std::string* /*name*/) { ShowMonsterName(); }

void GUIHUD_BattleNPCCommon::OnChangePortrait() {
  GMonster* monster = ToGMonster();
  if (!monster || !m_PortraitDummy) return;
  const DBC_Monster* row = monster->GetMonsterTable();
  // Without a table row the monster's table index stands in as the portrait id.
  ShowPortrait({row ? row->ID : monster->GetTableIndex()});
}

void GUIHUD_BattleNPCCommon::PortraitInit() {
  GUIHUD_BattleUnit::PortraitInit();
  m_PortraitPath = PortraitPath(GUIPrefab_Base::eType::Face_Mob_SmallSquare);
}
