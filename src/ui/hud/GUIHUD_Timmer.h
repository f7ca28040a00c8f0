#pragma once
// The count-down of the battle timer window (Defence stages): shown with the
// count-down length in seconds, it starts the clock's count-down at once.

#include "ui/hud/GUIClock.h"

class GUIHUD_Timmer : public GUIClock {
 public:
  // The length the next show counts down from (a show without one counts from 0).
  void SetCountDown(float seconds) { m_CountDown = seconds; }
  void onShow(const ObjectArray& Param) override;

 private:
  float m_CountDown = 0.0f;
};
