/*
 * Adds the raid's phase title to the common battle HUD. onShow starts with the phase frame and
 * versus mark hidden; each ChangeRaidPhase command then passes through the shared handling to
 * ChangePhase, which picks the text from the raid table and switches the two objects.
 */
#include "ui/hud/battle/GUIHUD_BattleFieldRaid.h"

#include <string>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
void ShowObject(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* go = obj.Get()) go->SetActive(shown);
}
}  // namespace

void GUIHUD_BattleFieldRaid::Command(GUIHUD_Command type, const std::any& data) {
  GUIHUD_BattleBase::Command(type, data);
  if (type == GUIHUD_Command::ChangeRaidPhase) ChangePhase(data);
}

void GUIHUD_BattleFieldRaid::BeginGUITween() {
  // The common version is not called, which is why the menu group stays put and no count-down
  // opens.
  SlideIn(m_AvatarHUD, {-200, -60, 0}, 200);
  SlideIn(m_PartyHUD, {-227, -171, 0}, 50);
}

void GUIHUD_BattleFieldRaid::onShow(const ObjectArray& Param) {
  GUIHUD_BattleFieldCommon::onShow(Param);
  // Clears what an earlier showing may have left, since phase 3 turns the versus mark on and
  // ChangePhase never turns it off.
  ShowObject(m_PhaseObject, false);
  ShowObject(m_Vs, false);
}

void GUIHUD_BattleFieldRaid::End() {
  ShowObject(m_PhaseObject, false);
  GUIHUD_BattleFieldCommon::End();
}

void GUIHUD_BattleFieldRaid::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                                        std::function<void()> registCallBack) {
  GUIHUD_BattleBase::RegisterUI(unit, type, isChange, std::move(registCallBack));
}

void GUIHUD_BattleFieldRaid::ChangePhase(const std::any& data) {
  ShowObject(m_PhaseObject, true);
  // The pointer form of any_cast gives null for empty data or another type instead of throwing.
  const auto* phase = std::any_cast<PhaseData>(&data);
  if (!phase) return;
  const DBC_Mode_Raid* raid = DBC_Mode_Raid::GetById(phase->TableId);
  if (!raid) {
    GLog::LogWarning("DBC_Mode_Raid does not contain Id :{0}", phase->TableId);
    return;
  }
  std::string text;
  switch (phase->PhaseIdx) {
    case 1: text = raid->PhaseScript01(); break;
    case 2: text = raid->PhaseScript02(); break;
    case 3:
      text = raid->PhaseScript03();
      ShowObject(m_Vs, true);
      // Undoes the showing at the top of this method, so the versus mark replaces the frame.
      ShowObject(m_PhaseObject, false);
      break;
    // Any other index leaves the text empty, which blanks the title.
    default: break;
  }
  if (GUIKavraFont* title = m_PhaseTitle.Get()) title->SetText(text);
}
