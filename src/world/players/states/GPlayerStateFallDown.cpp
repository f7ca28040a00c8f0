/*
 * Chains three clips: start, loop, and the get-up clip once the down time is over.
 */
#include "world/players/states/GPlayerStateFallDown.h"

#include "engine/Time.h"
#include "world/players/GPlayer.h"

void GPlayerStateFallDown::OnBegin(const std::any& customData) {
  ChangeMotion(eAnim::Battle_FallDown_Start, false, [this](bool isSkip) {
    // A start clip cut off by the get-up clip must not bring the loop back.
    if (!isSkip) ChangeMotion(eAnim::Battle_FallDown_Loop, true);
  });
  m_CurrentTime = 0;
  m_IsEnd = false;
  m_DownTime = 0;
  // Without a float the time stays 0 and the first Update starts getting up.
  if (const auto* t = std::any_cast<float>(&customData)) m_DownTime = *t;
  ReportBegin();
}

void GPlayerStateFallDown::Update() {
  if (m_IsEnd) return;
  m_CurrentTime += engine::Time::deltaTime();
  if (m_CurrentTime < m_DownTime) return;
  // Set so that the get-up clip is requested once. With a down time of 1.5 and frames of 0.5, that
  // is the third Update.
  m_IsEnd = true;
  ChangeMotion(eAnim::Battle_FallDown_End, false, StandWhenEnded());
}
