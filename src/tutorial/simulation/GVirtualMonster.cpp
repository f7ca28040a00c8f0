/*
 * Sets up an enemy on top of the base unit: stats from its template row, then mutual aggro with
 * the players found. The base Create has to run first, since it makes m_AggroCtrl and stores the
 * record that InitObjectData reads.
 */
#include "tutorial/simulation/GVirtualMonster.h"

#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualWorld.h"

bool GVirtualMonster::Create(std::shared_ptr<GUnitData> record) {
  GVirtualObject::Create(std::move(record));
  InitObjectData();
  if (GVirtualWorld::IsSafe()) {
    std::vector<GVirtualPlayer*> players;
    GVirtualWorld::Get()->FindObjects<GVirtualPlayer>(players);
    for (GVirtualPlayer* player : players) {
      if (player->GetAggroCtrl()) player->GetAggroCtrl()->Add(GetObjectID(), kInitialAggro);
      m_AggroCtrl->Add(player->GetObjectID(), kInitialAggro);
    }
  }
  m_listTempVirtualObject.clear();
  return true;
}

void GVirtualMonster::InitObjectData() {
  if (Template) {
    BodyRadius = Template->BodyRadius;
    CombatReach = Template->BattleReach;
    SetDmgSchool(static_cast<Type_School>(Template->School));
    if (const auto* row = DBC_Monster_FormulaConstant::GetById(Template->MonsterType)) {
      SetFormulaConstants(DBC_FormulaConstants::Of(row));
    }
  }
  // Passing true runs the stat update, which writes HpMax back as the modified total and lowers Hp
  // to it if needed.
  SetBaseStat(Type_Ability::HPMax, static_cast<float>(m_ObjectData ? m_ObjectData->HpMax : 0), true);
}
