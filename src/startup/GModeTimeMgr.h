#pragma once
// The clock of a match: counts unscaled seconds from Begin while it runs,
// except in the open field (and with no mode), where it reads 0. A stage's
// game-start step and the tutorial's player spawn begin it; the HUD shows it in
// milliseconds and stops it when the HUD ends. Reset resumes with the full time
// since Begin; Pause and End stop it and keep the last value.
//
// A component singleton for the run (made on first use); main thread only.

#include <cstdint>

#include "core/GSingletoneByComponent.h"
#include "startup/eModeType.h"

class GModeTimeMgr : public GSingletoneByComponent<GModeTimeMgr> {
 public:
  void Begin();
  void Reset() { m_IsStart = true; }
  void Pause() { m_IsStart = false; }
  void End() { m_IsStart = false; }
  // Elapsed milliseconds, truncated toward zero.
  int32_t GetMilliSecTime() const { return static_cast<int32_t>(m_CurTime * 1000.0f); }
  bool IsStart() const { return m_IsStart; }

  void Update() override;

 private:
  eModeType m_CurMode = eModeType::None;
  float m_CurTime = 0;
  float m_StartTime = 0;
  bool m_IsStart = false;
};
