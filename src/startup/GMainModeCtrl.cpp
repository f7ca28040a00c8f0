#include "startup/GMainModeCtrl.h"

#include "startup/GMainModeMgr.h"
#include "startup/modes/GModeCharacterSelect.h"
#include "startup/modes/GModeIntroMovie.h"
#include "startup/modes/GModeLogin.h"
#include "startup/modes/GModeOpenField.h"

bool GMainModeCtrl::Init(GStateOwner owner) {
  GStateCtrl::Init(owner);
  AddState<GModeLogin>(eModeType::Login);
  AddState<GModeIntroMovie>(eModeType::IntroMovie);
  AddState<GModeCharacterSelect>(eModeType::CharacterSelect);
  AddState<GModeOpenField>(eModeType::OpenField);
  AddAllow_AllToAll();
  return true;
}

void GMainModeCtrl::OnEndComplete() {
  if (GMainModeMgr* mgr = GetOwner<GMainModeMgr>()) mgr->OnModeEndComplete();
  GStateCtrl::OnEndComplete();
}

GModeBase* GMainModeCtrl::GetCurrentMode() const { return GetCurrentState<GModeBase>(); }

bool GMainModeCtrl::HasMode(eModeType mode) const {
  for (const auto& entry : m_dicStates)
    if (entry.first == mode) return true;
  return false;
}

void GMainModeCtrl::OnModeStart() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnModeStart();
}

bool GMainModeCtrl::CanMove() const {
  // Only a battle field in a state other than Play stops movement; no battle
  // field mode object is registered yet.
  return true;
}

void GMainModeCtrl::OnStartCameraAnimation() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnStartCameraAnimation();
}

void GMainModeCtrl::OnEndCameraAnimation() {
  if (GModeBase* mode = GetCurrentMode()) mode->OnEndCameraAnimation();
}
