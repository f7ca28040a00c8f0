#pragma once
// The raid HUD: the common battle HUD with its groups sliding in from other
// places (the menu stays), no count-down window, and a phase title driven by
// the raid table (ChangeRaidPhase): phases 1 and 2 show their text in the
// phase frame, phase 3 shows its text with the versus mark instead.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "ui/hud/battle/GUIHUD_BattleFieldCommon.h"

class GUIClock;
class GUIKavraFont;

class GUIHUD_BattleFieldRaid : public GUIHUD_BattleFieldCommon {
 public:
  // The argument of ChangeRaidPhase.
  struct PhaseData {
    int32_t TableId = 0;   // DBC_Mode_Raid row
    int32_t PhaseIdx = 0;  // 1 to 3
  };

  // The raid timer: a clock this HUD leaves alone.
  engine::Ref<GUIClock> m_Counter;
  engine::Ref<GUIKavraFont> m_PhaseTitle;
  engine::Ref<engine::GameObject> m_PhaseObject;
  engine::Ref<engine::GameObject> m_Vs;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleFieldRaid, (GUIHUD_BattleFieldCommon), (m_Counter, m_PhaseTitle, m_PhaseObject, m_Vs),
                       (), ())

  void Command(GUIHUD_Command type, const std::any& data) override;
  void BeginGUITween() override;
  void onShow(const ObjectArray& Param) override;
  void End() override;
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  using GUIHUD_BattleFieldCommon::RegisterUI;
  void ChangePhase(const std::any& data);
};
