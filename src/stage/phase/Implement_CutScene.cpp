/*
 * Looks up the cut scene lazily; a failed lookup is not remembered, so later calls try again.
 */
#include "stage/phase/Implement_CutScene.h"

#include "startup/GSceneSettingMgr.h"

namespace Phase {

engine::Cutscene* Implement_CutScene::GetCutscene() {
  if (!m_Cutscene)
    if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) m_Cutscene.Reset(scenes->GetPhaseCutScene(m_CutsceneID));
  return m_Cutscene.Get();
}

}  // namespace Phase
