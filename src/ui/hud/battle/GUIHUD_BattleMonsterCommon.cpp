/*
 * Fills a monster's battle frame, choosing the portrait style by whether its table row marks it as
 * a boss. Initialize runs the base setup, then school, frame and portrait in turn; a school change
 * simply redraws the portrait.
 */
#include "ui/hud/battle/GUIHUD_BattleMonsterCommon.h"

#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_Monster.h"
#include "masterdata/types/Type_School.h"
#include "net/protocol/GUnitData.h"
#include "world/monsters/GMonster.h"

bool GUIHUD_BattleMonsterCommon::Initialize(const std::any& data) {
  if (!GUIHUD_BattleUnit::Initialize(data)) return false;
  PortraitInit();
  // Missing unit data fails the initialisation, though the base setup and PortraitInit have
  // already run by then.
  const GUnitData* unit = UnitDataOf(data);
  if (!unit) return false;
  OnChangeSchool(static_cast<Type_School>(unit->School));
  OnChangeFrame();
  OnChangePortrait();
  return true;
}

void GUIHUD_BattleMonsterCommon::OnChangeName(const std::string* /*name*/) { ShowMonsterName(); }

void GUIHUD_BattleMonsterCommon::OnChangeSchool(Type_School /*school*/) { OnChangePortrait(); }

void GUIHUD_BattleMonsterCommon::OnChangePortrait() {
  GMonster* monster = ToGMonster();
  if (!monster || !m_PortraitDummy) return;
  const DBC_Monster* row = monster->GetMonsterTable();
  // A monster without a table row counts as a normal one and gets the small circle.
  const bool boss = row && row->MonsterType == static_cast<int32_t>(Type_Monster::Boss);
  m_PortraitPath = PortraitPath(boss ? GUIPrefab_Base::eType::Face_Mob_MiddleCircle
                                     : GUIPrefab_Base::eType::Face_Mob_SmallCircle);
  ShowPortrait({monster->GetTableIndex()});
}
