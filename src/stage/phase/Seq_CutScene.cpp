#include "stage/phase/Seq_CutScene.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"

namespace Phase {

void Seq_CutScene::OnStateBegin() {
  m_Cutscene.Reset(m_Implement ? m_Implement->GetCutscene() : nullptr);
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Play();
  if (GUICardMgr* hand = PresentCardHand()) hand->OnCutSceneStart();
  GSeams::Battle().SetControlPause();
}

void Seq_CutScene::OnStateEnd() {
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Stop();
  m_Cutscene.Reset();
  if (GUICardMgr* hand = PresentCardHand()) hand->OnCutSceneEnd();
  GSeams::Battle().SetControlRelease();
}

}  // namespace Phase
