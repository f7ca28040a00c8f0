/*
 * Makes three separate window singletons show themselves in one begin, without asking whether they
 * are already visible.
 */
#include "stage/phase/Seq_ShowHUD.h"

#include "cards/hand/GHandWindows.h"
#include "stage/GStageWindows.h"
#include "startup/GStartupWindows.h"

namespace Phase {

void Seq_ShowHUD::OnStateBegin() {
  GStageWindows& windows = GStageWindows::Get();
  windows.ShowHud();
  GStartupWindows::Get().ShowHeadups();
  GHandWindows::Get().Show();
}

}  // namespace Phase
