#pragma once
// The field's auto play switched on or off as a test needs it: on is the
// reserved wait (it shows nothing and runs nothing), off is no state at all.

#include "combat/auto/GAutoPlayMgr.h"

namespace testsupport {

inline void SetFieldAutoPlay(bool on) {
  if (!GAutoPlayMgr::IsSafe() && !on) return;
  GGAutoPlayStateCtrl& ctrl = GAutoPlayMgr::Get()->m_StateCtrl;
  if (!on)
    ctrl.Reset();
  else if (!ctrl.IsEqualState(eGAutoPlayState::PopUpWait))
    ctrl.Change(eGAutoPlayState::PopUpWait);
}

}  // namespace testsupport
