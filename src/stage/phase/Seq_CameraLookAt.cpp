/*
 * Looks the monster up once, at the state's begin, so one that appears later does not draw the
 * camera; the step has no end handler to turn it back.
 */
#include "stage/phase/Seq_CameraLookAt.h"

#include "presentation/camera/GGameCameraManager.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace Phase {

void Seq_CameraLookAt::OnStateBegin() {
  GObjectMgr* objects = GObjectMgr::Get();
  if (!objects) return;
  const std::vector<GMonster*> monsters = objects->FindMonster(m_LookAtID);
  if (monsters.empty()) return;
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->ChangeTarget(monsters.front(), 0.15f);
}

}  // namespace Phase
