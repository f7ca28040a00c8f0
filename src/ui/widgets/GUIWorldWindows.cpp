/*
 * Forwards the world's window requests. Death and level-up go through the manager, looked up on
 * each call, and the level-up is closed by the same class it was shown with. The NPC dialog and
 * the stage entry are left to static functions of their windows, which get the arguments
 * unchanged.
 */
#include "ui/widgets/GUIWorldWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIHUD_OpenDialogWindow.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"

namespace {
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }
}  // namespace

void GUIWorldWindows::ShowDeath() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowDeath>();
}

void GUIWorldWindows::ShowLevelUp() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowBattleResultLevelUp>();
}

void GUIWorldWindows::CloseLevelUp() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowBattleResultLevelUp>(false);
}

void GUIWorldWindows::ShowNpcDialog(int32_t script) { GUIHUD_OpenDialogWindow::ShowScript(script); }

void GUIWorldWindows::FadeStageEntry(const StageEntryArgs& args) { GUIEntryCommonWindow::FadeEntry(args); }
