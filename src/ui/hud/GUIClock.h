#pragma once
// The battle clock: it counts the mode's play time up (ClockStart) or a time
// limit down (TimerStart; the count-down wins), and shows minutes and seconds
// within the hour, "{0:minute:D2}: {0:Second:D2}" (75 s as "01: 15", a time
// past the limit as "00: 00"). A value equal to the last shown is not drawn
// again. ClockEnd ends both modes and keeps the last text.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "core/GTimer.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;

class GUIClock : public GUIWndBase {
 public:
  // The base's UpdateData() stays callable beside this overload.
  using GUIWndBase::UpdateData;
  static constexpr const char* kTimeFormat = "{0:minute:D2}: {0:Second:D2}";

  engine::Ref<GUIKavraFont> m_Time;
  BOOST_DESCRIBE_CLASS(GUIClock, (), (m_Time), (), ())

  GTimer m_Timer;
  bool m_IsStart = false;
  bool m_IsClockStart = false;
  bool m_IsTimerStart = false;
  float m_ShowTime = 0;
  float m_StartTime = 0;
  int32_t m_OldSec = 0;

  bool IsFinish() const { return m_IsFinish; }

  void ClockStart(float startSec, bool isReset);
  void ClockEnd();
  void TimerStart(float checkTime, float addTime);
  void TimerStop() { m_Timer.Stop(); }
  void TimerRestart() { m_Timer.ReStart(); }
  void TimerPause(bool isPause) { m_Timer.Pause(isPause); }
  bool TimerIsFinish() { return m_Timer.IsFinish(); }
  float TimerCalcLeftTime() const { return m_Timer.CalcLeftTime(); }
  float TimerGetOverTime() const { return m_Timer.CalcLeftTime(); }
  // Shows the value (milliseconds); subclasses show it their way.
  virtual void UpdateData(int32_t millisec);
  // The text of a value.
  static std::string FormatTime(int32_t millisec);

  void onUpdate() override;

 protected:
  void ShowTime();
  bool m_IsFinish = false;
};
