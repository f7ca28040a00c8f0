/*
 * Swaps the HUD for the card hand at begin; no end step undoes it.
 */
#include "stage/phase/Seq_HideHUD.h"

#include "cards/hand/GHandWindows.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_HideHUD::OnStateBegin() {
  GStageWindows& windows = GStageWindows::Get();
  windows.HideHud();
  windows.HideHeadups();
  GHandWindows::Get().Show();
}

}  // namespace Phase
