#include "stage/phase/Seq_GameStart.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeTimeMgr.h"

namespace Phase {

namespace {
constexpr int32_t kHudTimmerUpdate = 10;  // GUIHUD_Command.TimmerUpdate
}  // namespace

void Seq_GameStart::OnStateBegin() {
  if (GModeTimeMgr* clock = GModeTimeMgr::Get()) clock->Begin();
  // A manager that is not there yet has no mode.
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode()) if (GUICardMgr* hand = CardHand()) hand->OnShuffleBegin();
}

void Seq_GameStart::OnStateEnd() { GSeams::HUD().Command(kHudTimmerUpdate, m_GameLimitTime); }

}  // namespace Phase
