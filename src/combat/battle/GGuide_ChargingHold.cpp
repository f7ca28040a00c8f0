/*
 * Turns a press and its release on the ground into the start and end messages of a charge. Begin
 * clears the shared IsStart; a press notes the time and sends the start, and a release sends the
 * end only if OnStart has set the flag since.
 */
#include "combat/battle/GGuide_ChargingHold.h"

#include "combat/battle/GBattleControl.h"
#include "engine/Time.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/CardMessages.h"
#include "world/touch/GTouchCtrl.h"

GGuide_ChargingHold* GGuide_ChargingHold::Begin(const DBC_Spell& spell) {
  m_Info = spell;
  InitVariable();
  StartClock(spell);
  GTouchCtrl::Get()->Change(eTouchType::BGCollision, {}, {}, {}, {},
                            [this](bool press, engine::GameObject* obj, const engine::Vector3& pos) {
                              OnHoldingStart(press, obj, pos);
                            });
  return this;
}

void GGuide_ChargingHold::Update() {
  // Asks for the clock alone, so the charge ends here even without an avatar and whether or not
  // the channel has started.
  if (!IsClockOut()) return;
  OnCardUseChargeEnd();
  EndControl();
}

void GGuide_ChargingHold::OnHoldingStart(bool isPress, engine::GameObject*, const engine::Vector3&) {
  if (isPress) {
    m_PressTime = engine::Time::time();
    OnCardUseChargeStart();
    return;
  }
  // After such an early release the choice stays open, and a new press sends the start again.
  if (!IsStart) return;
  OnCardUseChargeEnd();
  EndControl();
}

void GGuide_ChargingHold::OnHoldingUpdate() {
  if (!IsStart) return;
  // The integer division drops the fraction: 2500 gives 2, so the hold counts as full after 2
  // seconds.
  const int32_t wholeSeconds = m_Info.BattleControlTime / 1000;
  if (engine::Time::time() - m_PressTime < static_cast<float>(wholeSeconds)) return;
  OnCardUseChargeEnd();
  EndControl();
}

void GGuide_ChargingHold::OnCardUseChargeStart() { GTCPSender::CardUseControl(NDCardUseControl{}); }

void GGuide_ChargingHold::OnCardUseChargeEnd() { GTCPSender::CardUseControlUp(); }
