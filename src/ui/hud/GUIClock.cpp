/*
 * Drives a time label from one of two sources, the mode's play time or a count-down timer. The
 * start methods set the flags that ShowTime chooses by, and onUpdate calls ShowTime each frame
 * while the clock is active. Changed values go through the virtual UpdateData.
 */
#include "ui/hud/GUIClock.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "startup/GModeTimeMgr.h"
#include "masterdata/store/GGameStringTagFormat.h"
#include "ui/widgets/GUIKavraFont.h"

std::string GUIClock::FormatTime(int32_t millisec) {
  return GGameStringTagFormat::Format(kTimeFormat, {GFormatArg(std::max(0, millisec))});
}

void GUIClock::ClockStart(float startSec, bool isReset) {
  // A clock that already runs ignores a second start unless isReset is set.
  if (m_IsClockStart && !isReset) return;
  m_IsStart = true;
  m_IsClockStart = true;
  m_ShowTime = startSec;
  // Backdated so that the elapsed time begins at startSec: a start with 30 at time 100 stores 70,
  // and at 112.6 the floor gives 42.
  m_StartTime = engine::Time::unscaledTime() - startSec;
  ShowTime();
}

void GUIClock::ClockEnd() {
  m_IsClockStart = false;
  m_IsTimerStart = false;
}

void GUIClock::TimerStart(float checkTime, float addTime) {
  m_IsTimerStart = true;
  m_IsStart = true;
  m_Timer.Start(checkTime, addTime);
  ShowTime();
}

void GUIClock::UpdateData(int32_t millisec) {
  if (GUIKavraFont* label = m_Time.Get()) label->SetText(FormatTime(millisec));
}

void GUIClock::ShowTime() {
  int32_t value = 0;
  if (m_IsTimerStart) {
    // Seconds become whole milliseconds, cut towards zero: 1.2509 s left gives 1250.
    value = static_cast<int32_t>(std::trunc(m_Timer.CalcLeftTime() * 1000.0f));
  } else if (m_IsStart) {
    value = GModeTimeMgr::IsSafe() ? GModeTimeMgr::Get()->GetMilliSecTime() : 0;
  } else {
    return;
  }
  if (value == m_OldSec) return;
  m_OldSec = value;
  UpdateData(value);
}

void GUIClock::onUpdate() {
  GUIWndBase::onUpdate();
  if (!isActiveAndEnabled()) return;
  if (m_Timer.GetOverTime() != 0) {
    m_IsFinish = m_Timer.IsFinish();
  } else if (m_IsClockStart) {
    m_ShowTime = std::floor(engine::Time::unscaledTime() - m_StartTime);
  }
  ShowTime();
}
