#pragma once
// A duration on scaled game time (`Time::time`), embedded and polled by its
// owner: a time scale of 0 freezes it. Pausing moves the start moment later by
// the pause's length when the pause ends, so a timer that runs out while paused
// still reports IsFinish.

class GTimer {
 public:
  // Duration `checkTime`; a positive `addTime` postpones the start moment.
  void Start(float checkTime, float addTime = 0.0f);
  // Starts again from now with the same duration.
  void ReStart();
  void Stop() { m_IsStart = false; }
  bool IsStart() const { return m_IsStart; }
  float GetCheckTime() const { return m_CheckTime; }
  // Latches true once the duration has passed; false while not started.
  bool IsFinish();
  // Seconds past the end; 0 unless started and finished.
  float GetOverTime() const;
  void Pause(bool isPause);
  bool IsPause() const { return m_IsPause; }
  // Duration minus the time since the start moment; negative once overdue.
  float CalcLeftTime() const;

 private:
  bool m_IsStart = false;
  bool m_IsFinish = false;
  bool m_IsPause = false;
  float m_StartTime = 0;
  float m_CheckTime = 0;
  float m_PauseTime = 0;
};
