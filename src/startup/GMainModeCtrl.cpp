/*
 * Owns the mode objects and passes calls on to whichever one is current. Init fills the state
 * table once, and the base class then runs the switches between entries. The forwarding methods do
 * nothing when there is no current mode, so callers need not check first.
 */
#include "startup/GMainModeCtrl.h"

#include "startup/GMainModeMgr.h"
#include "startup/modes/GModeArenaField.h"
#include "startup/modes/GModeBattleField.h"
#include "startup/modes/GModeCharacterSelect.h"
#include "startup/modes/GModeIntroMovie.h"
#include "startup/modes/GModeLogin.h"
#include "startup/modes/GModeOpenField.h"
#include "startup/modes/GModePvPField.h"
#include "startup/modes/GModeRaidField.h"
#include "startup/modes/GModeTrainField.h"
#include "startup/modes/GModeTutorialField.h"
#include "startup/modes/GModeWeekdayField.h"

bool GMainModeCtrl::Init(GStateOwner owner) {
  GStateCtrl::Init(owner);
  AddState<GModeLogin>(eModeType::Login);
  AddState<GModeIntroMovie>(eModeType::IntroMovie);
  AddState<GModeTutorialField>(eModeType::TutorialField);
  AddState<GModeCharacterSelect>(eModeType::CharacterSelect);
  AddState<GModeOpenField>(eModeType::OpenField);
  AddState<GModeBattleField>(eModeType::BattleField);
  AddState<GModeRaidField>(eModeType::RaidField);
  AddState<GModeTrainField>(eModeType::TrainField);
  AddState<GModePvPField>(eModeType::PVPField);
  AddState<GModeWeekdayField>(eModeType::WeekdayField);
  AddState<GModeArenaField>(eModeType::ArenaField);
  // Placed after the last AddState so that it covers every mode registered above; a new mode
  // belongs before this line.
  AddAllow_AllToAll();
  return true;
}

void GMainModeCtrl::OnEndComplete() {
  // Without a GMainModeMgr as owner only the report is skipped; the base call below still carries
  // the change on.
  if (GMainModeMgr* mgr = GetOwner<GMainModeMgr>()) mgr->OnModeEndComplete();
  GStateCtrl::OnEndComplete();
}

GModeBase* GMainModeCtrl::GetCurrentMode() const { return GetCurrentState<GModeBase>(); }

// A read-only scan of the state table, which lets GMainModeMgr test a target before it alters
// anything for the change.
bool GMainModeCtrl::HasMode(eModeType mode) const {
  for (const auto& entry : m_dicStates)
    if (entry.first == mode) return true;
  return false;
}

void GMainModeCtrl::OnModeStart() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnModeStart();
}

GModeCombatField* GMainModeCtrl::GetCombatField() const { return GetCurrentState<GModeCombatField>(); }

bool GMainModeCtrl::CanMove() const {
  // Only a battle field in a state other than Play stops movement.
  if (GetCurrentStateType() != eModeType::BattleField) return true;
  const GModeCombatField* field = GetCombatField();
  // A current state that is not a GModeCombatField gives null and counts as free to move.
  return !field || field->CanMove();
}

void GMainModeCtrl::OnStartCameraAnimation() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnStartCameraAnimation();
}

void GMainModeCtrl::OnEndCameraAnimation() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnEndCameraAnimation();
}
