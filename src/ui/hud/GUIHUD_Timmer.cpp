/*
 * Passes the stored length to the clock's timer once, clearing it before the start.
 */
#include "ui/hud/GUIHUD_Timmer.h"

void GUIHUD_Timmer::onShow(const ObjectArray& Param) {
  GUIClock::onShow(Param);
  const float seconds = m_CountDown;
  m_CountDown = 0.0f;
  TimerStart(seconds, -0.00001f);
}
