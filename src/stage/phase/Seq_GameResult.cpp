/*
 * Slows time and stops camera shakes in PVPField mode, skipping either manager when it is absent.
 */
#include "stage/phase/Seq_GameResult.h"

#include "core/GTime.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"

namespace Phase {

void Seq_GameResult::OnStateBegin() {
  // IsSafe comes first because the result of Get() is dereferenced straight after it.
  if (!GMainModeMgr::IsSafe() || GMainModeMgr::Get()->GetCurrentMode() != eModeType::PVPField) return;
  if (GTime* time = GTime::Get()) time->AddTimeScale(0.2f, 4.0f);
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RemoveShakeEvent();
}

}  // namespace Phase
