/*
 * Collects ground points tap by tap until the spell's MaxTarget is used up or the clock runs out,
 * and then sends one answer. Begin empties the list, starts the clock and installs the tap
 * callback. After that either OnGroundMulti or Update finishes the choice, and both send through
 * OnCardUseControlPostionList.
 */
#include "combat/battle/GGuide_GroundTap_Multi.h"

#include "combat/battle/GBattleControl.h"
#include "core/GLog.h"
#include "world/avatar/GAvatar.h"
#include "world/touch/GTouchCtrl.h"

GGuide_GroundTap_Multi* GGuide_GroundTap_Multi::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  m_MaxTarget = spell.MaxTarget;
  GTouchCtrl::Get()->Change(eTouchType::BGCollision, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnGroundMulti(obj, pos); });
  return this;
}

void GGuide_GroundTap_Multi::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  if (m_PickedPosList.empty()) {
    std::optional<engine::Vector3> point = DefaultGroundPoint(m_Info);
    if (!point) {
      GLog::LogWarning("다중지면선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
      point = Avatar()->GetPos();
    }
    m_PickedPosList.push_back(*point);
  }
  OnCardUseControlPostionList();
}

void GGuide_GroundTap_Multi::OnGroundMulti(engine::GameObject*, const engine::Vector3& pickedPos) {
  GBattleControl::Get()->ShowClickPoint(pickedPos);
  const engine::Vector3 point = ClampToRange(pickedPos, m_Info.BattelContorolRange);
  // m_MaxTarget holds the taps still open: from 3 it goes to 2, 1 and 0, and the third tap sends.
  // At zero or below, a tap adds no point and the answer comes from the time-out.
  if (m_MaxTarget < 1) return;
  m_PickedPosList.push_back(point);
  if (--m_MaxTarget > 0) return;
  OnCardUseControlPostionList();
  EndControl();
}

void GGuide_GroundTap_Multi::OnCardUseControlPostionList() {
  if (!m_PickedPosList.empty()) SendPosition(m_PickedPosList.front(), 0.0f);
}
