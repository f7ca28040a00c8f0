#pragma once
// The small clock of the animation signals and of every effect instance: an
// accumulated time and a speed factor. In the game the clock advances by the
// engine's scaled frame time (the speed factor scales only the delta queries);
// inside the authoring editor it advances by real time times the speed.

class GSignal_Timer {
 public:
  // Time 0 and speed factor `speed`.
  void Initialize(float speed) { Reset(speed); }
  void Reset(float speed) {
    m_NowTime = 0;
    m_TimeScale = speed;
  }
  void SetSpeed(float speed) { m_TimeScale = speed; }
  float GetSpeed() const { return m_TimeScale; }

  // One frame's advance; the new accumulated time.
  float Update();
  float GetTime() const { return m_NowTime; }

  // The engine's frame delta, smoothed frame delta and time since start, times the speed.
  float GetDeltaTime() const;
  float GetSmoothDeltaTime() const;
  // In the editor: the real time since the last reading, times the speed (a new reading is taken).
  float GetTimetime();

 private:
  float m_NowTime = 0;
  float m_OldTime = 0;
  float m_TimeScale = 1;
};
