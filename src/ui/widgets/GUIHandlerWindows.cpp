/*
 * Turns requests made through the GHandlerWindows interface into calls on concrete window classes.
 * Plain opens, closes and visibility questions go to the window manager by window type, while
 * windows that need data are handed it through their own class-level call. Nothing is stored
 * between calls.
 */
#include "ui/widgets/GUIHandlerWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/social/rank/GUIMilitaryRank.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"

namespace {

// Fetched again for each request, so a manager made or destroyed in between is noticed; the result
// may be null.
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

}  // namespace

void GUIHandlerWindows::ShowGuild() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowGGuild>();
}

void GUIHandlerWindows::CloseGuild() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowGGuild>(false);
}

void GUIHandlerWindows::ShowOtherUserInfo(const NDPlayerDetail& detail) { GUIWndOtherUserInfo::Open(detail); }

void GUIHandlerWindows::ShowMilitaryRank(const NDMilitaryGrow& growth) { GUIMilitaryRank::ShowGrowth(growth); }

bool GUIHandlerWindows::IsPvpModeVisible() {
  GUIMgr* ui = Windows();
  // No manager counts as not visible.
  return ui && ui->IsVisible<GUIWindowPvpMode>();
}

bool GUIHandlerWindows::IsSocialDuelVisible() {
  GUIMgr* ui = Windows();
  return ui && ui->IsVisible<GUIWindowSocialDuel>();
}

void GUIHandlerWindows::ShowPvpProposal(const NDPvp& proposal) { GUIWindowPvpModePopup::ShowProposal(proposal); }

void GUIHandlerWindows::CloseDailyDungeon() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowDailyDungeon>(false);
}
