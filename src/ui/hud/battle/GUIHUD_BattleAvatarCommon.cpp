#include "ui/hud/battle/GUIHUD_BattleAvatarCommon.h"

#include "net/protocol/GUnitData.h"
#include "ui/hud/GUISlotEmptyOrFillMgr.h"

bool GUIHUD_BattleAvatarCommon::Initialize(const std::any& data) {
  if (!GUIHUD_BattlePartyCommon::Initialize(data)) return false;
  // The level came before the portrait's job and costume were known; the
  // portrait takes it now.
  if (const GUnitData* unit = UnitDataOf(data)) OnChangeLv(unit->Level, true);
  Callback();
  return true;
}

void GUIHUD_BattleAvatarCommon::OnChangeRegen(int32_t newValue) {
  if (GUISlotEmptyOrFillMgr* mp = m_Mp.Get()) mp->SetRegenTime(static_cast<float>(newValue) * 0.001f);
}

void GUIHUD_BattleAvatarCommon::OnChangeLv(int32_t val, bool /*isInit*/) {
  // No portrait for a frame whose player is not known yet (its job unset).
  if (m_Job < 0) return;
  ShowPortrait({m_CostumeId, m_Job, m_IsLeader, val});
}

void GUIHUD_BattleAvatarCommon::PortraitInit() {
  GUIHUD_BattleUnit::PortraitInit();
  m_PortraitPath = PortraitPath(GUIPrefab_Base::eType::Face_Player_SmallCircle);
}
