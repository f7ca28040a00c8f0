/*
 * Derives the match clock from a start stamp and a mode that are both sampled in Begin.
 */
#include "startup/GModeTimeMgr.h"

#include "engine/Time.h"
#include "startup/GMainModeMgr.h"

void GModeTimeMgr::Begin() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  m_CurMode = modes ? modes->GetCurrentMode() : eModeType::None;
  m_IsStart = true;
  m_CurTime = 0;
  m_StartTime = engine::Time::unscaledTime();
}

void GModeTimeMgr::Update() {
  if (!m_IsStart) return;
  if (m_CurMode == eModeType::None || m_CurMode == eModeType::OpenField || m_CurMode == eModeType::Max) {
    m_CurTime = 0;
    return;
  }
  // Recomputed, not summed: begun at 10 s, paused at 15 and resumed at 40, it reads 30.
  m_CurTime = engine::Time::unscaledTime() - m_StartTime;
}
