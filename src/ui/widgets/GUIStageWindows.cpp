/*
 * Turns requests from the stage code into calls on the window manager, the HUD and the info book.
 * Many of the window calls go through the small templates at the top, which look up the manager
 * afresh each time and do nothing when it is absent. Screen fades and touch blocking use
 * GUIMgr::Get instead, and HUD commands go straight to GHUDMgr. No state is kept here, so what a
 * query answers depends on the windows at the moment of the call.
 */
#include "ui/widgets/GUIStageWindows.h"

#include "masterdata/tables/DBC_Field.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/records/QuestMessages.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/hud/GUICutsceneFrameWindow.h"
#include "ui/hud/battle/GUIHUD_BattleDialogWindow.h"
#include "ui/quest/GUIMission_PeriodWindow.h"
#include "ui/quest/GUIMission_SequentialWindow.h"
#include "ui/quest/GUIQuestEpicDialogWindow.h"
#include "ui/social/GUISocialPartyPopUp.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/raid/GUIRaidEntryWindow.h"
#include "ui/stage/raid/GUIRaidMenuWindow.h"
#include "ui/stage/raid/GUIRaidPhaseWindow.h"
#include "ui/stage/title/GUIWindowStageBossName.h"
#include "ui/stage/train/GUIWindowTrainMode.h"

namespace {

// Null when no manager can be had, so the helpers below test the result before use.
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// The parameters are taken by value and moved on, so a caller's temporary list is handed over
// without a further copy here.
template <class T>
void Show(ObjectArray params = {}) {
  if (GUIMgr* ui = Windows()) ui->ShowUI<T>(std::move(params));
}

template <class T>
void Close() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<T>(false);
}

// Asks the manager to load the window and nothing more; showing it takes a separate call.
template <class T>
void Load() {
  if (GUIMgr* ui = Windows()) ui->LoadUI<T>();
}

// The window of class T when it is made and visible, else null.
template <class T>
T* Shown() {
  // A missing manager, a window not made and a hidden window end in the same null, so callers need
  // a single test.
  GUIMgr* ui = Windows();
  T* wnd = ui ? ui->GetUI<T>() : nullptr;
  return wnd && wnd->IsVisible() ? wnd : nullptr;
}

// Asks by type, so no window pointer is needed; a missing manager counts as not visible.
template <class T>
bool Visible() {
  GUIMgr* ui = Windows();
  return ui && ui->IsVisible<T>();
}

// A window that is not visible is left alone instead of being sent a close request.
template <class T>
void CloseIfVisible() {
  if (Visible<T>()) Close<T>();
}

// The window shown once the screen's fade is black; the fade does not wait
// for it to be ready.
template <class T>
void FadeIn(ObjectArray params = {}) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  // The lambda captures nothing and knows the window only by T, so the parameters travel through
  // FadeUIShow and come back as p. The null result is what leaves the fade with no window to wait
  // for.
  ui->FadeUIShow(
      [](const ObjectArray& p) -> GUIWindowBase* {
        Show<T>(p);
        return nullptr;
      },
      std::move(params));
}

// Unlike Shown, this does not test visibility: a window that the manager holds but hides is
// updated too.
template <class T>
void Refresh() {
  GUIMgr* ui = Windows();
  if (T* wnd = ui ? ui->GetUI<T>() : nullptr) wnd->UpdateData();
}

}  // namespace

// ---------------------------------------------------------------- quest steps

void GUIStageWindows::ShowQuestDialog(Quest::Quest_Dialog* step) { GUIQuestEpicDialogWindow::ShowStep(step); }

void GUIStageWindows::CloseQuestDialog() { Close<GUIQuestEpicDialogWindow>(); }

// The callback is moved into the parameter list as its sole entry, so the window finds it at index
// 0.
void GUIStageWindows::ShowCutsceneFrame(std::function<void()> onClose) {
  Show<GUICutsceneFrameWindow>({std::move(onClose)});
}

void GUIStageWindows::CloseCutsceneFrame() { Close<GUICutsceneFrameWindow>(); }

// ---------------------------------------------------------------- phase steps

void GUIStageWindows::ShowRaidPhase(const RaidPhaseArgs& args) { GUIRaidPhaseWindow::ShowPhase(args.raidId, args.phase); }

void GUIStageWindows::CloseRaidPhase() { Close<GUIRaidPhaseWindow>(); }

void GUIStageWindows::ShowBattleDialog(int32_t dialogId) { Show<GUIHUD_BattleDialogWindow>({dialogId}); }

void GUIStageWindows::CloseBattleDialog() { Close<GUIHUD_BattleDialogWindow>(); }

void GUIStageWindows::LoadBattleDialog() { Load<GUIHUD_BattleDialogWindow>(); }

// The lambda holds its own copy of the boss data, so it does not lean on the caller's reference if
// it runs after this call has returned.
void GUIStageWindows::ShowBossName(const BossNameArgs& boss) {
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUIWindowStageBossName>([boss](GUIWindowStageBossName& w) { w.Begin(boss); });
}

void GUIStageWindows::CloseBossName() { Close<GUIWindowStageBossName>(); }

void GUIStageWindows::LoadBossName() { Load<GUIWindowStageBossName>(); }

// ---------------------------------------------------------------- stage entry

bool GUIStageWindows::CoversPartyInvite() {
  // One visible window of the four is enough, and the checks stop at the first hit.
  return Visible<GUICardDeck_MainWindow>() || Visible<GUIEntryCommonWindow>() || Visible<GUIRaidEntryWindow>() ||
         Visible<GUIWindowTrainMode>();
}

bool GUIStageWindows::IsStageEntryVisible() { return Visible<GUIEntryCommonWindow>(); }

bool GUIStageWindows::IsRaidEntryVisible() { return Visible<GUIRaidEntryWindow>(); }

// A hidden entry window is passed over, so member changes that happen meanwhile are not pushed to
// it from here.
void GUIStageWindows::RefreshStageEntryMembers() {
  if (GUIEntryCommonWindow* entry = Shown<GUIEntryCommonWindow>()) entry->MemberChangedbyGroup();
}

void GUIStageWindows::RefreshRaidEntryMembers() {
  if (GUIRaidEntryWindow* raid = Shown<GUIRaidEntryWindow>()) raid->MemberChangedbyGroup();
}

void GUIStageWindows::CloseEntryPopup() { CloseIfVisible<GUIEntryCommonPopUpWindow>(); }

// The list carries no names, so the order leader, name, field id is what tells the entries apart
// and must match what the window reads.
void GUIStageWindows::ShowStageInvite(const StageInviteArgs& args) {
  Show<GUISocialPartyBattlePopUp>({args.leader, args.name, args.fieldId});
}

void GUIStageWindows::CloseStageInvite() { CloseIfVisible<GUISocialPartyBattlePopUp>(); }

void GUIStageWindows::FadeRaidMenu() { FadeIn<GUIRaidMenuWindow>(); }

// ---------------------------------------------------------------- the screen and the HUD

// The steps reach the fades through the window manager, made when it is not there yet.

void GUIStageWindows::FadeScreenOut(float seconds) {
  // The manager takes the fade type as a plain number, hence the cast.
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeOut(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
}

// Passed on only while IsFade holds; FadeScreenInForcibly goes ahead without that test.
void GUIStageWindows::FadeScreenIn(float seconds) {
  if (GUIMgr* ui = GUIMgr::Get(); ui && ui->IsFade()) ui->FadeIn(seconds);
}

void GUIStageWindows::FadeScreenInForcibly(float seconds) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeInForcibly(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackOut));
}

void GUIStageWindows::BlockTouches(bool block) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->BlockTouchEvent(block);
}

void GUIStageWindows::HideHud() { GHUDMgr::Get()->Hide(); }

void GUIStageWindows::ShowHud() { GHUDMgr::Get()->Show(); }

// Switches the headups off without closing their window, whereas ShowHeadups goes through a full
// show.
void GUIStageWindows::HideHeadups() {
  GUIMgr* ui = Windows();
  if (GUIWndHeadup* headups = ui ? ui->GetUI<GUIWndHeadup>() : nullptr) headups->HeadupActive(false);
}

void GUIStageWindows::ShowOptionButton() { GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, true); }

// No visibility test here, unlike RefreshStageEntryMembers: the auto entry is stopped even when
// the window is made but hidden.
void GUIStageWindows::StopStageEntryAuto() {
  if (GUIEntryCommonWindow* entry = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIEntryCommonWindow>() : nullptr)
    entry->AutoEntryStop();
}

// Zero stands for no training window as well as for a window with no current field, so callers
// cannot tell the two apart.
int32_t GUIStageWindows::TrainingFieldId() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  const DBC_Field* field = train ? train->GetCurrentTrainDB() : nullptr;
  return field ? field->ID : 0;
}

// True says only that a training window was found and asked to start; how the start went is not
// reported.
bool GUIStageWindows::AutoStartTraining() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  if (!train) return false;
  train->AutoStart();
  return true;
}

void GUIStageWindows::ShowHeadups() { Show<GUIWndHeadup>(); }


// ---------------------------------------------------------------- missions

void GUIStageWindows::RefreshMissions(Type_MissionCategory category) {
  // One category maps to one window, which is updated if the manager has it. A category without a
  // case here is ignored, so a new mission window needs its own line.
  switch (category) {
    case Type_MissionCategory::PeriodMission: return Refresh<GUIMission_PeriodWindow>();
    case Type_MissionCategory::GeneralMission: return Refresh<GUIMission_GeneralWindow>();
    case Type_MissionCategory::SequentialMission: return Refresh<GUIMission_SequentialWindow>();
    case Type_MissionCategory::MonthlySequentialMission: return Refresh<GUIMission_MonthlySequentialWindow>();
    case Type_MissionCategory::EventMission: return Refresh<GUIMission_EventWindow>();
    default: return;
  }
}

// ---------------------------------------------------------------- the HUD's quest and mission boxes

void GUIStageWindows::ShowQuestPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::QuestPopUpShow); }

void GUIStageWindows::RefreshQuestPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::QuestPopUpUpdate); }

void GUIStageWindows::ShowQuestBeginTitle(int32_t questId) {
  GHUDMgr::Get()->Command(GUIHUD_Command::QuestBeginTitleShow, questId);
}

void GUIStageWindows::ShowMissionPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::ShowUI_MissionPopUp); }

void GUIStageWindows::HideMissionPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::HideUI_MissionPopUp); }

void GUIStageWindows::UpdateMissionPopUp(const NDMissionUpdate& update) {
  GHUDMgr::Get()->Command(GUIHUD_Command::MissionPopUpUpdate, update);
}

void GUIStageWindows::SetBattleTimeLimit(float seconds) {
  GHUDMgr::Get()->Command(GUIHUD_Command::TimmerUpdate, seconds);
}

// ---------------------------------------------------------------- the info book's search

void GUIStageWindows::SeekInfoNpcGroup(int32_t npcId) { GUIInfoMgr::Get()->SetNpcGroup(DBC_Npc::GetById(npcId)); }

// Takes no id, so which group has been reached is left to the info manager's own state.
void GUIStageWindows::ReachInfoNpcGroup() { GUIInfoMgr::Get()->OnArrivalEvent_FindNpc(); }

// ---------------------------------------------------------------- the quest steps' shortcut

void GUIStageWindows::OpenWindowRow(int32_t uiWindowId) { GCUtil::UIShortCutCommand(uiWindowId); }
