#include "stage/phase/Seq_CutScene.h"

#include "cards/hand/GUICardMgr.h"
#include "combat/battle/GBattleControl.h"

namespace Phase {

void Seq_CutScene::OnStateBegin() {
  m_Cutscene.Reset(m_Implement ? m_Implement->GetCutscene() : nullptr);
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Play();
  if (GUICardMgr* hand = PresentCardHand()) hand->OnCutSceneStart();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlPause();
}

void Seq_CutScene::OnStateEnd() {
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Stop();
  m_Cutscene.Reset();
  if (GUICardMgr* hand = PresentCardHand()) hand->OnCutSceneEnd();
  if (GBattleControl::IsSafe()) GBattleControl::Get()->SetControlRelease();
}

}  // namespace Phase
