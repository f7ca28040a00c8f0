#pragma once
// A stopwatch in real seconds since start-up (the game's time scale does not
// touch it): Restart, then Update to read the time passed into GetElapsed.

class GUITimmer {
 public:
  void Initialize() { Restart(); }
  void Restart();
  bool Update();
  float GetElapsed() const { return m_Elapsed; }

  float m_Start = 0;
  float m_Elapsed = 0;
};
