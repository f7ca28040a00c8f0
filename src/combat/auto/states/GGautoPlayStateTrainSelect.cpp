#include "combat/auto/states/GGautoPlayStateTrainSelect.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "stage/GStageWindows.h"

void GGautoPlayStateTrainSelect::OnBegin(const std::any&) {
  // Complete first: the stop below changes the machine again.
  ReportBegin();
  GAutoPlayMgr* mgr = Mgr();
  mgr->ForceClosePopupDiactive();
  if (!GStageWindows::Get().AutoStartTraining()) {
    GLog::LogWarning("[AutoPlay_Train]Cannot Find TrainUI");
    mgr->StopAutoPlay();
  }
}
