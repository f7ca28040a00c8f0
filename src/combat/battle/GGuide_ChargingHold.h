#pragma once
// The charge of a hold card: pressing the ground starts the charge
// (CARD_USE_CONTROL with nothing set), letting go ends it
// (CARD_USE_CONTROL_UP) once the server has started the channel; a release
// before that is ignored. The time-out ends the charge too.
//
// IsStart is one flag for the whole client: cleared at each hold guide's
// begin, set by the channel-start handler through OnStart for any unit.

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_ChargingHold : public GGuideBase {
 public:
  DBC_Spell m_Info;
  static inline bool IsStart = false;

  // The server has started a channel (called after every channel start of an
  // existing unit).
  static void OnStart() { IsStart = true; }

  GGuide_ChargingHold* Begin(const DBC_Spell& spell);
  void InitVariable() { IsStart = false; }
  void Update() override;
  void OnHoldingStart(bool isPress, engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  // The hold's progress: once the channel runs, the charge ends when the
  // press has lasted the control time in whole seconds. Runs only where a
  // caller drives it; Begin binds the press alone.
  void OnHoldingUpdate();
  void OnCardUseChargeStart();
  void OnCardUseChargeEnd();

 private:
  float m_PressTime = 0.0f;
};
