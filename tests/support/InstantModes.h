#pragma once
// Stand-ins for game modes in tests that need the mode manager's current mode
// but not a mode's own work: an InstantMode reports its begin and end at once
// and tells a test what it was given.
//
//   testsupport::UseInstantMode(eModeType::Login);      // replaces the Login mode object
//   testsupport::EnterInstantMode(eModeType::Login);    // the current mode is Login now
//
// The mode manager is the real one: its change sequence runs as in the game;
// without a loading page to show (none is made in these tests) a change
// between instant modes ends within the call.

#include <any>
#include <functional>

#include "startup/GMainModeCtrl.h"
#include "startup/eModeType.h"
#include "startup/modes/GModeBase.h"

namespace testsupport {

class InstantMode : public GModeBase {
 public:
  void OnBegin(const std::any& customData) override;
  void OnEnd() override;

  int begins = 0;
  int ends = 0;
  std::any lastData;
  // Called at each begin with the change's custom data.
  std::function<void(const std::any&)> onBegin;
};

// An instant mode that counts as a combat field (cards aim, units fight).
class InstantCombatField : public InstantMode {
 public:
  bool IsCombatField() const override { return true; }
};

// Replaces the mode object registered for `mode` by a new T (every mode stays
// allowed to follow every other, a replaced current mode too) and returns it.
template <class T>
T* UseModeObject(eModeType mode);
InstantMode* UseInstantMode(eModeType mode);
// Changes into the mode, making it an InstantMode first when it is not one;
// true once the change has finished.
bool EnterInstantMode(eModeType mode, std::any customData = {});
// The same into an InstantCombatField (made for the mode when it has none).
bool EnterInstantCombatField(eModeType mode);

namespace detail {
GMainModeCtrl& ModeCtrl();
void AllowAfterReplace(GMainModeCtrl& ctrl, GModeBase* added);
}  // namespace detail

template <class T>
T* UseModeObject(eModeType mode) {
  GMainModeCtrl& ctrl = detail::ModeCtrl();
  ctrl.RemoveState(mode);
  T* added = ctrl.template AddState<T>(mode);
  detail::AllowAfterReplace(ctrl, added);
  return added;
}

}  // namespace testsupport
