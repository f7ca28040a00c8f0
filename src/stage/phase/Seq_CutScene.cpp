/*
 * Plays the parameter object's timeline and keeps it in m_Cutscene, so the end stops the one that
 * was started. Without a timeline the hand and the targeting control are still paused and
 * released.
 */
#include "stage/phase/Seq_CutScene.h"

#include "cards/hand/GHandWindows.h"
#include "combat/battle/GBattleControl.h"

namespace Phase {

void Seq_CutScene::OnStateBegin() {
  m_Cutscene.Reset(m_Implement ? m_Implement->GetCutscene() : nullptr);
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Play();
  GHandWindows::Get().OnCutSceneStart();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlPause();
}

void Seq_CutScene::OnStateEnd() {
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Stop();
  m_Cutscene.Reset();
  GHandWindows::Get().OnCutSceneEnd();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlRelease();
}

}  // namespace Phase
