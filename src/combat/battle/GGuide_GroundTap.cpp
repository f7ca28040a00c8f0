/*
 * Takes one tap on the ground as the target point, or the spell's default point once the clock has
 * run out. Both ways send a position with heading 0 and end the choice.
 */
#include "combat/battle/GGuide_GroundTap.h"

#include "combat/battle/GBattleControl.h"
#include "core/GLog.h"
#include "world/avatar/GAvatar.h"
#include "world/touch/GTouchCtrl.h"

GGuide_GroundTap* GGuide_GroundTap::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  GTouchCtrl::Get()->Change(eTouchType::BGCollision, {}, {}, {},
                            [this](engine::GameObject* obj, const engine::Vector3& pos) { OnGroundSingle(obj, pos); });
  return this;
}

void GGuide_GroundTap::Update() {
  if (!IsTimeOut()) return;
  EndControl();
  std::optional<engine::Vector3> point = DefaultGroundPoint(m_Info);
  if (!point) {
    GLog::LogWarning("싱글지면선택타입에 정의되어있지않은 BattleControlDefault타입입니다.");
    // An unknown default falls back to the avatar's own place; IsTimeOut has already made sure
    // that the avatar exists.
    point = Avatar()->GetPos();
  }
  OnCardUseControlPostion(*point);
}

void GGuide_GroundTap::OnGroundSingle(engine::GameObject* pickedObj, const engine::Vector3& pickedPos) {
  // A point practically at the world origin is treated as no hit: a squared length under 1e-10
  // means closer than 0.00001. The choice then stays open.
  if (!pickedObj || pickedPos.sqrMagnitude() < 1e-10f) return;
  GBattleControl::Get()->ShowClickPoint(pickedPos);
  OnCardUseControlPostion(ClampToRange(pickedPos, m_Info.BattelContorolRange));
  EndControl();
}
