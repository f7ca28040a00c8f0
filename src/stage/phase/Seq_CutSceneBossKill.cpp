/*
 * Changes the game speed and the camera's shakes at the begin only; the end just clears
 * GPhaseFrameMgr's boss list, from which other steps take the boss's id.
 */
#include "stage/phase/Seq_CutSceneBossKill.h"

#include "core/GTime.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/phase/GPhaseFrameMgr.h"

namespace Phase {

void Seq_CutSceneBossKill::OnStateBegin() {
  if (GTime* time = GTime::Get()) time->AddTimeScale(m_TimeScale, _Duration);
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RemoveShakeEvent();
}

void Seq_CutSceneBossKill::OnStateEnd() { GPhaseFrameMgr::Get()->ClearBossList(); }

}  // namespace Phase
