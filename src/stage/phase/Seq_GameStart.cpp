#include "stage/phase/Seq_GameStart.h"

#include "cards/hand/GHandWindows.h"
#include "stage/GStageWindows.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeTimeMgr.h"

namespace Phase {

void Seq_GameStart::OnStateBegin() {
  if (GModeTimeMgr* clock = GModeTimeMgr::Get()) clock->Begin();
  // A manager that is not there yet has no mode.
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode()) GHandWindows::Get().OnShuffleBegin();
}

void Seq_GameStart::OnStateEnd() { GStageWindows::Get().SetBattleTimeLimit(m_GameLimitTime); }

}  // namespace Phase
