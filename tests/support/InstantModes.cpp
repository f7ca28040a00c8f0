/*
 * Supplies mode objects that report completion from inside their own begin and end callbacks, so
 * that a mode change need not wait for frames. The Enter functions install such an object when the
 * mode has none, request the change, and then check the outcome.
 */
#include "support/InstantModes.h"

#include "startup/GMainModeMgr.h"

namespace testsupport {

void InstantMode::OnBegin(const std::any& customData) {
  ++begins;
  // The data is stored and the hook run before completion is reported, so a test's hook acts while
  // the begin is still in progress.
  lastData = customData;
  if (onBegin) onBegin(customData);
  if (auto* ctrl = GetStateCtrl()) ctrl->OnBeginComplete();
}

void InstantMode::OnEnd() {
  ++ends;
  if (auto* ctrl = GetStateCtrl()) ctrl->OnEndComplete();
}

namespace detail {
GMainModeCtrl& ModeCtrl() { return GMainModeMgr::Get()->GetStateCtrl(); }
void AllowAfterReplace(GMainModeCtrl& ctrl, GModeBase* added) {
  ctrl.AddAllow_AllToAll();
  // A replaced current mode stays current until the next change: it may lead
  // to the new object too.
  if (GModeBase* current = ctrl.GetCurrentMode(); current && added) current->AddAllowState(added);
}
}  // namespace detail

InstantMode* UseInstantMode(eModeType mode) { return UseModeObject<InstantMode>(mode); }

bool EnterInstantMode(eModeType mode, std::any customData) {
  GMainModeMgr* modes = GMainModeMgr::Get();
  GMainModeCtrl& ctrl = modes->GetStateCtrl();
  if (!ctrl.HasMode(mode) || !ctrl.Find<InstantMode>(mode)) UseInstantMode(mode);
  if (!modes->ChangeMode(mode, std::move(customData))) return false;
  // An accepted change is not yet a finished one, so both the end of the change and the resulting
  // mode are checked.
  return modes->IsModeChangeFinish() && modes->GetCurrentMode() == mode;
}

bool EnterInstantCombatField(eModeType mode) {
  GMainModeMgr* modes = GMainModeMgr::Get();
  if (!modes->GetStateCtrl().Find<InstantCombatField>(mode)) UseModeObject<InstantCombatField>(mode);
  if (!modes->ChangeMode(mode)) return false;
  return modes->IsModeChangeFinish() && modes->GetCurrentMode() == mode;
}

}  // namespace testsupport
