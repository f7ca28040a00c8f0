/*
 * Starts the ready count on entry; the base's OnModeChange moves on once the battle field has
 * loaded.
 */
#include "combat/auto/states/GGAutoPlayStateStageSelect.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"

void GGAutoPlayStateStageSelect::OnBegin(const std::any&) {
  GLog::Log("============ [AutoPlay] Stage Select ============");
  Mgr()->SetStartReadyCount(GAutoPlayMgr::M_STAY_TIME);
  ReportBegin();
}
