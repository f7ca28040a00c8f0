#pragma once
// The base of the target-selection guides: the clock of one choice. Battle
// control runs the held guide's per-frame step, pauses and resumes its clock
// around cut scenes and stops it when the choice ends.
//
// Contract: pause and release act only on a clock that has been started; a
// release adds the paused time to the clock's start, so a paused choice
// loses no time. Main thread only.

#include "core/GTimer.h"

class GGuideBase {
 public:
  virtual ~GGuideBase() = default;

  // --- virtual operations, in slot order ---
  virtual void Update() {}
  virtual void SetControlPause();
  virtual void SetControlRelease();

  void ForceEnd() { m_Timer.Stop(); }
  GTimer& GetTimer() { return m_Timer; }

 protected:
  GTimer m_Timer;
};
