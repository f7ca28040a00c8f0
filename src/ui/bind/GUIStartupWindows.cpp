/*
 * Turns the start-up code's requests into calls on the interface's managers and on the launcher's
 * panels. Window requests mostly go through Manager(), which may give null and then makes the
 * request a no-op; the loading page, HUD, head-ups, chat balloons and notices go to their own
 * managers instead. Launcher requests look up the launcher, then a panel, then the page component
 * on it, and stop at the first one missing. Nothing is cached between calls, so each request sees
 * the managers and panels as they are at that moment.
 */
#include "ui/bind/GUIStartupWindows.h"

#include "core/GSingletoneMgr.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIPoolMgr.h"
#include "ui/framework/fade/GUIWndFade.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIHUD_Command.h"
#include "world/UIUnitType.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/lobby/GAutoBattleJoinWindow.h"
#include "ui/lobby/GUIBIBase.h"
#include "ui/lobby/GUILogin.h"
#include "ui/lobby/GUILoginMessageBox.h"
#include "ui/lobby/GUIPatch.h"
#include "ui/lobby/GUIWndCreateCharacter.h"
#include "ui/lobby/GUIWndPreprocess.h"
#include "ui/lobby/loading/GUILoadingMgr.h"
#include "ui/social/chat/GChatBalloonMgr.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/arena/GUIWindowArena.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/stage/title/GUIWindowStageName_Line1.h"
#include "ui/stage/title/GUIWindowStageName_Line2.h"
#include "ui/stage/title/GUIWindowStageName_Line3.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

namespace {

// Uses GetIfSafe instead of Get because Get makes a window manager when there is none, and a close
// or a load should not bring one into being. Test the result for null before use.
GUIMgr* Manager() { return GUIMgr::GetIfSafe(); }

// Opens the title window W and starts it with its texts through the callback. The arguments are
// captured by value, so the callback has its own copy even if it runs after this function has
// returned; capturing the reference could leave it dangling.
template <class W>
void ShowTitle(const StageTitleArgs& title) {
  if (GUIMgr* ui = Manager()) ui->OpenUI<W>([title](W& w) { w.Begin(title); });
}

// Counterpart of ShowTitle: W must be the same window class that was opened, since the class is
// the only key used to find it.
template <class W>
void CloseTitle() {
  if (GUIMgr* ui = Manager()) ui->CloseUI<W>(false);
}

// The page component on one of the launcher's panels, none without the
// launcher, the panel or the page.
template <class T>
T* LauncherPage(engine::GameObject* (*panel)(GLauncherGameMgr&)) {
  // The panel comes as a function and not as a ready pointer, so the launcher's fields are read
  // only after the launcher itself has been found.
  GLauncherGameMgr* launcher = GLauncherGameMgr::Get();
  engine::GameObject* go = launcher ? panel(*launcher) : nullptr;
  return go ? go->GetComponent<T>() : nullptr;
}

// These three accessors dereference the launcher without a test of their own; LauncherPage makes
// that test before it calls them.
engine::GameObject* LoginPanel(GLauncherGameMgr& l) { return l.m_Login.Get(); }
engine::GameObject* PatchPanel(GLauncherGameMgr& l) { return l.m_Patch.Get(); }
engine::GameObject* MessagePanel(GLauncherGameMgr& l) { return l.m_MessageBox.Get(); }

// Same chain of null tests as LauncherPage, but the panel is chosen by a run-time value and the
// component is asked for by its base class GUIBIBase, so one function serves different pages.
GUIBIBase* BrandPage(GLauncherGameMgr::ePreprocessType type) {
  GLauncherGameMgr* launcher = GLauncherGameMgr::Get();
  engine::GameObject* go = launcher ? launcher->GetPanel(type) : nullptr;
  return go ? go->GetComponent<GUIBIBase>() : nullptr;
}

}  // namespace

// --- the loading page

void GUIStartupWindows::ShowLoadingPage(std::function<void()> onShown) {
  // The callback is moved on, as it is not needed here afterwards. The loading page has its own
  // manager, so this does not depend on Manager() having a window manager.
  GUILoadingMgr::Get()->LoadingStart(std::move(onShown));
}

void GUIStartupWindows::CloseLoadingPage(std::function<void()> onClosed) {
  GUILoadingMgr::Get()->LoadingEnd(std::move(onClosed));
}

std::shared_ptr<GProgressPrint> GUIStartupWindows::LoadingPageProgress() {
  return GUILoadingMgr::Get()->GetProgressBegin();
}

void GUIStartupWindows::FillLoadingPageEnd() { GUILoadingMgr::Get()->EndProgressFinish(); }

void GUIStartupWindows::ResetLoadingPage() { GUILoadingMgr::Get()->ProgressBarReset(); }

// --- the mode's HUD and head-ups

void GUIStartupWindows::LoadHud(eModeType mode) { GHUDMgr::Get()->LoadRes(mode); }

void GUIStartupWindows::EndHud(eModeType mode) { GHUDMgr::Get()->EndMode(mode); }

void GUIStartupWindows::ShowHudAutoSpell() { GHUDMgr::Get()->Command(GUIHUD_Command::AutoSpell_Show); }

// The unit type travels with the command as its argument, so the reset names the boss and no other
// unit type.
void GUIStartupWindows::ResetHudBoss() {
  GHUDMgr::Get()->Command(GUIHUD_Command::UnitDataReset, UIUnitType::MonsterBoss);
}

// Goes to the head-up manager's preload, whereas LoadHeadups and CloseHeadups below act on the
// GUIWndHeadup window in the window manager; the three calls are not interchangeable.
void GUIStartupWindows::ShowHeadups() { GHeadupUIMgr::Get()->PreLoadUI(); }

void GUIStartupWindows::LoadHeadups() {
  if (GUIMgr* ui = Manager()) ui->LoadUI<GUIWndHeadup>();
}

void GUIStartupWindows::CloseHeadups() {
  if (GUIMgr* ui = Manager()) ui->CloseUI<GUIWndHeadup>(false);
}

// The two clean-ups are guarded separately, so the pools are emptied even when the window manager
// is already gone.
void GUIStartupWindows::DestroyHiddenWindows() {
  if (GUIMgr* ui = Manager()) ui->DestoryInvisibleWindow();
  if (GUIPoolMgr::IsSafe()) GUIPoolMgr::Get()->DestoryAll(false);
}

void GUIStartupWindows::RemoveWindowManagers() {
  // IsSafe is asked first because Get would make a window manager when there is none, only for it
  // to be removed again.
  if (GUIMgr::IsSafe()) GSingletoneMgr::Get()->Remove(GUIMgr::Get());
  if (GUIFxMgr::IsSafe()) GSingletoneMgr::Get()->Remove(GUIFxMgr::Get());
}

// --- the combat field

void GUIStartupWindows::LoadFade() {
  if (GUIMgr* ui = Manager()) ui->LoadUI<GUIWndFade>();
}

// --- the open field

void GUIStartupWindows::StartChatBalloons() { GChatBalloonMgr::Get()->ModeStart(); }

void GUIStartupWindows::UpdateNoticePopups() { GNoticePopupMgr::Get()->Update(); }

void GUIStartupWindows::QueuePlacementNotice() { GNoticePopupMgr::Get()->AddPlacement(); }

void GUIStartupWindows::QueueAccountNotice() { GNoticePopupMgr::Get()->AddAccountInfo(); }

void GUIStartupWindows::ResumeInfoAutoMove() { GUIInfoMgr::Get()->AutoMoveExec(); }

void GUIStartupWindows::ClearWindowEffects() {
  // RemoveWindowManagers may already have taken the effects manager away; the test turns a late
  // clear into a no-op.
  if (GUIFxMgr::IsSafe()) GUIFxMgr::Get()->ClearFx();
}

// --- the character selection (the window manager is made when there is none)

void GUIStartupWindows::ShowCharacterSelect() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWndPreprocess>();
}

void GUIStartupWindows::ShowCharacterCreate() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIWndCreateCharacter>();
}

// --- the reconnection

void GUIStartupWindows::ShowReconnect() {
  // Opens through Get, like the character selection, so the window can appear before anything else
  // has made a window manager. CloseReconnect uses Manager() because with no manager there is
  // nothing to close.
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GAutoBattleJoinWindow>();
}

void GUIStartupWindows::CloseReconnect() {
  if (GUIMgr* ui = Manager()) ui->CloseUI<GAutoBattleJoinWindow>(false);
}

// --- the launcher's pages

bool GUIStartupWindows::FadeInLauncherPage(GLauncherGameMgr::ePreprocessType panel, bool arg) {
  GUIBIBase* page = BrandPage(panel);
  if (page) page->FadeIn(arg);
  // True means that the page was found and told to fade, not that the fade has finished; false
  // lets the caller go on without waiting for a page that is not there.
  return page != nullptr;
}

bool GUIStartupWindows::FadeOutLauncherPage(GLauncherGameMgr::ePreprocessType panel) {
  GUIBIBase* page = BrandPage(panel);
  if (page) page->FadeOut();
  return page != nullptr;
}

void GUIStartupWindows::ShowLauncherMessage(const LauncherMessageArgs& message) {
  // With no message box on the launcher the message is dropped and neither callback is passed on,
  // and the void return gives the caller no sign of it.
  if (auto* box = LauncherPage<GUILoginMessageBox>(&MessagePanel))
    box->Show(message.type, message.subject, message.value, message.confirm, message.cancel);
}

void GUIStartupWindows::ShowPatchFileName(const std::string& fileName) {
  if (auto* patch = LauncherPage<GUIPatch>(&PatchPanel)) patch->SetPathFileName(fileName, false);
}

void GUIStartupWindows::AllowLoginTouch() {
  if (auto* login = LauncherPage<GUILogin>(&LoginPanel)) login->SetAllowedTouchEvent();
}

void GUIStartupWindows::ShowDuplicateLogin() {
  if (auto* login = LauncherPage<GUILogin>(&LoginPanel)) login->OnDuplicationLogin();
}

bool GUIStartupWindows::LoginAgain() {
  auto* login = LauncherPage<GUILogin>(&LoginPanel);
  if (login) login->OnGameServerLoginAgain();
  // Reports that the login page was there to take the request; it says nothing about whether the
  // new login succeeds.
  return login != nullptr;
}

// --- the stage's title

void GUIStartupWindows::ShowStageTitle(const StageTitleArgs& title) {
  // The kind of title selects the window class: for example TwoLines opens
  // GUIWindowStageName_Line2 with the whole argument set, while None opens nothing.
  switch (title.title) {
    case eStageTitle::OneLine: ShowTitle<GUIWindowStageName_Line1>(title); break;
    case eStageTitle::TwoLines: ShowTitle<GUIWindowStageName_Line2>(title); break;
    case eStageTitle::ThreeLines: ShowTitle<GUIWindowStageName_Line3>(title); break;
    case eStageTitle::None: break;
  }
}

// Needs the same kind that was shown, because no record of the open title is kept: closing OneLine
// while the two-line window is up leaves that window open.
void GUIStartupWindows::CloseStageTitle(eStageTitle title) {
  switch (title) {
    case eStageTitle::OneLine: CloseTitle<GUIWindowStageName_Line1>(); break;
    case eStageTitle::TwoLines: CloseTitle<GUIWindowStageName_Line2>(); break;
    case eStageTitle::ThreeLines: CloseTitle<GUIWindowStageName_Line3>(); break;
    case eStageTitle::None: break;
  }
}

void GUIStartupWindows::ShowTraining() {
  if (GUIMgr* ui = Manager()) ui->ShowUI<GUIWindowTrainMode>();
}

void GUIStartupWindows::FadeInDailyDungeon() {
  // The empty braces pass a default argument, so unlike ShowTitle no window-specific set-up is
  // given to the fade.
  if (GUIMgr* ui = Manager()) ui->FadeUI<GUIWindowDailyDungeon>({});
}

void GUIStartupWindows::FadeInArena() {
  if (GUIMgr* ui = Manager()) ui->FadeUI<GUIWindowArena>({});
}
