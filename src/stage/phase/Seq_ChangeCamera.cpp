/*
 * Copies the step's camera settings and the first boss found into a WatchCameraInfo and hands it
 * to the game camera. This happens once, at the state's begin, and the step has no end handler to
 * stop the watching.
 */
#include "stage/phase/Seq_ChangeCamera.h"

#include "presentation/camera/GGameCameraManager.h"
#include "presentation/camera/WatchCameraInfo.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace Phase {

void Seq_ChangeCamera::OnStateBegin() {
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return;
  // The monster id comes from GPhaseFrameMgr, not from the step, so the boss list has to be filled
  // before this state begins.
  const std::vector<GMonster*> bosses = objects->FindMonster(GPhaseFrameMgr::Get()->GetBossIndex());
  GGameCameraManager* camera = GGameCameraManager::Get();
  if (bosses.empty() || !camera) return;
  WatchCameraInfo info;
  info.TargetObj.Reset(bosses.front());
  info.SourceSocket = m_SourceSocket;
  info.TargetSocket = m_TargetSocket;
  info.CameraAngleSpeed = m_CameraAngleSpeed;
  info.CameraDistance = m_CameraDistance;
  camera->StartWatchingCamera(info);
}

}  // namespace Phase
