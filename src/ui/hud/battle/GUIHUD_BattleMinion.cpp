/*
 * Fills a minion's frame from the live monster, not from the name passed in. Initialize needs both
 * the base setup and unit data to succeed, and picks the portrait path before asking for the
 * portrait.
 */
#include "ui/hud/battle/GUIHUD_BattleMinion.h"

#include "world/monsters/GMonster.h"

bool GUIHUD_BattleMinion::Initialize(const std::any& data) {
  if (!GUIHUD_BattleUnit::Initialize(data)) return false;
  if (!UnitDataOf(data)) return false;
  PortraitInit();
  OnChangePortrait();
  return true;
}

void GUIHUD_BattleMinion::OnChangeName(const std::string* /*name*/) { ShowMonsterName(); }

void GUIHUD_BattleMinion::OnChangePortrait() {
  GMonster* monster = ToGMonster();
  // Without a monster or a portrait holder the portrait is left unchanged.
  if (!monster || !m_PortraitDummy) return;
  ShowPortrait({monster->GetTableIndex()});
}

void GUIHUD_BattleMinion::PortraitInit() {
  GUIHUD_BattleUnit::PortraitInit();
  m_PortraitPath = PortraitPath(GUIPrefab_Base::eType::Face_Mob_SmallSquare);
}
