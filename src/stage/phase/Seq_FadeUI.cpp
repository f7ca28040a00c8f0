/*
 * Turns the hand's touch collider and tactics effect off at begin and back on at end, with the
 * fades chosen by two flags.
 */
#include "stage/phase/Seq_FadeUI.h"

#include "cards/hand/GHandWindows.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_FadeUI::OnStateBegin() {
  GHandWindows::Get().SetHandsBoxCollier(false);
  GHandWindows::Get().HideTacicsEffect();
  // With both flags set this test fails, so begin covers and the uncovering waits for OnStateEnd;
  // with neither, no fade runs.
  if (m_FadeIn && !m_FadeOut) {
    GStageWindows::Get().FadeScreenIn(m_FadeOutDuration);
  } else if (m_FadeOut) {
    GStageWindows::Get().FadeScreenOut(m_FadeInDuration);
  }
}

void Seq_FadeUI::OnStateEnd() {
  GHandWindows::Get().SetHandsBoxCollier(true);
  GHandWindows::Get().ShowTacicsEffect();
  if (m_FadeIn && m_FadeOut) GStageWindows::Get().FadeScreenIn(m_FadeOutDuration);
}

}  // namespace Phase
