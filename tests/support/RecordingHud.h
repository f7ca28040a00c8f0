#pragma once
// A HUD part that writes down, in call order, what reaches the current HUD
// through GHUDMgr: commands, frame registrations and unit value changes.
// Install() puts one on an object of its own and makes it GHUDMgr's current
// HUD, as a loaded HUD window would. Frame kinds (GetUITypeFromID) come from
// its frame registry, empty until BindFrame.

#include <string>
#include <vector>

#include "ui/hud/GUIHUD_Base.h"

namespace testsupport {

class RecordingHud : public GUIHUD_Base {
 public:
  static RecordingHud* Install();

  // "Command Battle_Hide", "Command MpRegen 5", "Register Avatar 77",
  // "Register Monster 9 change", "UnRegister 9", "Hp 9 50/100", "Exp 77 120", ...
  std::vector<std::string> log;

  // Binds a frame of `kind` to the unit through the HUD's frame registry (made
  // on first use, one frame of the kind added), as a frame of a HUD template
  // is bound; nothing is logged.
  void BindFrame(const std::shared_ptr<GUnitData>& unit, GUIHUD_Unit::eType kind);

  void Command(GUIHUD_Command type, const std::any& data) override;
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  void UnRegisterUI(const std::shared_ptr<GUnitData>& unit) override;
  void OnChangeHp(uint64_t objID, const std::any& newValue, int32_t maxHp) override;
  void OnChangeMp(uint64_t objID, const std::any& newValue, int32_t maxMp) override;
  void OnChangeLv(uint64_t objID, int32_t newLevel) override;
  void OnChangeName(uint64_t objID, const std::any& newValue) override;
  void OnChangeExp(uint64_t objID, const std::any& newValue) override;
  void OnChangeCombatPoint(uint64_t objID, const std::any& newValue) override;
};

}  // namespace testsupport
