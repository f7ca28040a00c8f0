/*
 * Carries out what quest steps, battle phases and stage entry ask of the interface. Story and
 * phase windows come in pairs of show and close, and some can also be loaded ahead so that showing
 * them later is quick. Closing and refreshing go through helpers that tolerate a missing manager
 * or window, while the screen fades use the accessor that creates the manager. Quest boxes,
 * mission boxes and the battle timer have no window calls here: they are sent to the HUD manager
 * as commands, with a value where one is needed.
 */
#include "ui/bind/GUIStageWindows.h"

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

// May be null, unlike the accessor the fades use, so the result is tested before use.
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

}  // namespace

// ---------------------------------------------------------------- quest steps

void GUIStageWindows::ShowQuestDialog(Quest::Quest_Dialog* step) { GUIQuestEpicDialogWindow::ShowStep(step); }

void GUIStageWindows::CloseQuestDialog() { GUIMgr::CloseIfSafe<GUIQuestEpicDialogWindow>(); }

void GUIStageWindows::ShowCutsceneFrame(std::function<void()> onClose) {
  // The callback is moved into the setup function and passed to the frame when it opens. Without a
  // window manager nothing opens and onClose is not called, so a step that waits for it would not
  // be told.
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUICutsceneFrameWindow>([onClose = std::move(onClose)](GUICutsceneFrameWindow& w) { w.Begin(onClose); });
}

void GUIStageWindows::CloseCutsceneFrame() { GUIMgr::CloseIfSafe<GUICutsceneFrameWindow>(); }

// ---------------------------------------------------------------- phase steps

void GUIStageWindows::ShowRaidPhase(const RaidPhaseArgs& args) { GUIRaidPhaseWindow::ShowPhase(args.raidId, args.phase); }

void GUIStageWindows::CloseRaidPhase() { GUIMgr::CloseIfSafe<GUIRaidPhaseWindow>(); }

void GUIStageWindows::ShowBattleDialog(int32_t dialogId) {
  // The dialog id is captured by value, so the setup function does not refer to this call's
  // parameter.
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUIHUD_BattleDialogWindow>([dialogId](GUIHUD_BattleDialogWindow& w) { w.BeginScript(dialogId); });
}

void GUIStageWindows::CloseBattleDialog() { GUIMgr::CloseIfSafe<GUIHUD_BattleDialogWindow>(); }

// Only loads the window. ShowBattleDialog still has to be called to start a script in it.
void GUIStageWindows::LoadBattleDialog() { GUIMgr::LoadIfSafe<GUIHUD_BattleDialogWindow>(); }

void GUIStageWindows::ShowBossName(const BossNameArgs& boss) {
  // The boss data is copied into the setup function and so does not depend on the caller's
  // argument staying alive.
  if (GUIMgr* ui = GUIMgr::GetIfSafe())
    ui->OpenUI<GUIWindowStageBossName>([boss](GUIWindowStageBossName& w) { w.Begin(boss); });
}

void GUIStageWindows::CloseBossName() { GUIMgr::CloseIfSafe<GUIWindowStageBossName>(); }

void GUIStageWindows::LoadBossName() { GUIMgr::LoadIfSafe<GUIWindowStageBossName>(); }

// ---------------------------------------------------------------- stage entry

bool GUIStageWindows::CoversPartyInvite() {
  // One visible window out of these four is enough. A new full-screen entry window that should
  // hold back party invites has to be added to this test.
  return GUIMgr::Visible<GUICardDeck_MainWindow>() || GUIMgr::Visible<GUIEntryCommonWindow>() || GUIMgr::Visible<GUIRaidEntryWindow>() ||
         GUIMgr::Visible<GUIWindowTrainMode>();
}

bool GUIStageWindows::IsStageEntryVisible() { return GUIMgr::Visible<GUIEntryCommonWindow>(); }

bool GUIStageWindows::IsRaidEntryVisible() { return GUIMgr::Visible<GUIRaidEntryWindow>(); }

void GUIStageWindows::RefreshStageEntryMembers() {
  // Shown gives null unless the window is on screen, so a hidden entry window is not refreshed by
  // a group change.
  if (GUIEntryCommonWindow* entry = GUIMgr::Shown<GUIEntryCommonWindow>()) entry->MemberChangedbyGroup();
}

void GUIStageWindows::RefreshRaidEntryMembers() {
  if (GUIRaidEntryWindow* raid = GUIMgr::Shown<GUIRaidEntryWindow>()) raid->MemberChangedbyGroup();
}

void GUIStageWindows::CloseEntryPopup() { GUIMgr::CloseIfVisible<GUIEntryCommonPopUpWindow>(); }

void GUIStageWindows::ShowStageInvite(const StageInviteArgs& args) {
  // The arguments are captured as a copy, since the popup reads the leader, name and field from
  // them in its setup.
  GUIMgr::OpenIfSafe<GUISocialPartyBattlePopUp>(
      [args](GUISocialPartyBattlePopUp& w) { w.Begin(args.leader, args.name, args.fieldId); });
}

// Closes the popup only if it is visible, so the call does no harm when the invite was already
// answered or never shown.
void GUIStageWindows::CloseStageInvite() { GUIMgr::CloseIfVisible<GUISocialPartyBattlePopUp>(); }

void GUIStageWindows::FadeRaidMenu() { GUIMgr::FadeIn<GUIRaidMenuWindow>(); }

// ---------------------------------------------------------------- the screen and the HUD

// The steps reach the fades through the window manager, made when it is not there yet.

void GUIStageWindows::FadeScreenOut(float seconds) {
  // Fading out goes with BlackIn, and the forced fade in below goes with BlackOut. The names run
  // opposite to the method names, so take care not to swap them.
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeOut(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
}

void GUIStageWindows::FadeScreenIn(float seconds) {
  // Acts only while a fade is in place, so a step that fades in without an earlier fade out
  // changes nothing. FadeScreenInForcibly skips this test.
  if (GUIMgr* ui = GUIMgr::Get(); ui && ui->IsFade()) ui->FadeIn(seconds);
}

void GUIStageWindows::FadeScreenInForcibly(float seconds) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->FadeInForcibly(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackOut));
}

void GUIStageWindows::BlockTouches(bool block) {
  // The flag is passed on as it is, so whoever blocks touches also has to call this again with
  // false.
  if (GUIMgr* ui = GUIMgr::Get()) ui->BlockTouchEvent(block);
}

void GUIStageWindows::HideHud() { GHUDMgr::Get()->Hide(); }

void GUIStageWindows::ShowHud() { GHUDMgr::Get()->Show(); }

void GUIStageWindows::HideHeadups() {
  GUIMgr* ui = Windows();
  // Looks the overlay window up without loading it. If it does not exist there is nothing to hide,
  // and head-ups made afterwards are not affected by this call.
  if (GUIWndHeadup* headups = ui ? ui->GetUI<GUIWndHeadup>() : nullptr) headups->HeadupActive(false);
}

void GUIStageWindows::ShowOptionButton() { GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, true); }

void GUIStageWindows::StopStageEntryAuto() {
  // Uses GetUI rather than Shown, so automatic entry is stopped even when the entry window exists
  // but is hidden.
  if (GUIEntryCommonWindow* entry = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIEntryCommonWindow>() : nullptr)
    entry->AutoEntryStop();
}

int32_t GUIStageWindows::TrainingFieldId() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  const DBC_Field* field = train ? train->GetCurrentTrainDB() : nullptr;
  // The answer is 0 both when the training window is missing and when it has no current field, so
  // the caller can't tell these cases apart.
  return field ? field->ID : 0;
}

bool GUIStageWindows::AutoStartTraining() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  // False means there was no training window. True means only that AutoStart was called, not that
  // the training has begun.
  if (!train) return false;
  train->AutoStart();
  return true;
}



// ---------------------------------------------------------------- missions

void GUIStageWindows::RefreshMissions(Type_MissionCategory category) {
  // Each category refreshes its own window and no other: an EventMission change reaches
  // GUIMission_EventWindow alone. A category not listed does nothing, so a new mission window
  // needs its own case here.
  switch (category) {
    case Type_MissionCategory::PeriodMission: return GUIMgr::Refresh<GUIMission_PeriodWindow>();
    case Type_MissionCategory::GeneralMission: return GUIMgr::Refresh<GUIMission_GeneralWindow>();
    case Type_MissionCategory::SequentialMission: return GUIMgr::Refresh<GUIMission_SequentialWindow>();
    case Type_MissionCategory::MonthlySequentialMission: return GUIMgr::Refresh<GUIMission_MonthlySequentialWindow>();
    case Type_MissionCategory::EventMission: return GUIMgr::Refresh<GUIMission_EventWindow>();
    default: return;
  }
}

// ---------------------------------------------------------------- the HUD's quest and mission boxes

void GUIStageWindows::ShowQuestPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::QuestPopUpShow); }

// Updates the box's content and is a separate command from showing it, so a quest change can be
// passed on without asking for the box to be shown.
void GUIStageWindows::RefreshQuestPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::QuestPopUpUpdate); }

void GUIStageWindows::ShowQuestBeginTitle(int32_t questId) {
  // The quest id travels as the command's value, and the HUD side works out the title from it.
  GHUDMgr::Get()->Command(GUIHUD_Command::QuestBeginTitleShow, questId);
}

void GUIStageWindows::ShowMissionPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::ShowUI_MissionPopUp); }

void GUIStageWindows::HideMissionPopUp() { GHUDMgr::Get()->Command(GUIHUD_Command::HideUI_MissionPopUp); }

void GUIStageWindows::UpdateMissionPopUp(const NDMissionUpdate& update) {
  // The whole update record is the command's value. Showing and hiding the box are commands of
  // their own and are not implied by an update.
  GHUDMgr::Get()->Command(GUIHUD_Command::MissionPopUpUpdate, update);
}

void GUIStageWindows::SetBattleTimeLimit(float seconds) {
  // The limit is sent in seconds as a float, without rounding here.
  GHUDMgr::Get()->Command(GUIHUD_Command::TimmerUpdate, seconds);
}

// ---------------------------------------------------------------- the info book's search

void GUIStageWindows::SeekInfoNpcGroup(int32_t npcId) { GUIInfoMgr::Get()->SetNpcGroup(DBC_Npc::GetById(npcId)); }

// Second half of the search: SeekInfoNpcGroup gives the same manager the NPC's table row, and this
// call reports the arrival without naming the NPC again. The seek therefore has to come first.
void GUIStageWindows::ReachInfoNpcGroup() { GUIInfoMgr::Get()->OnArrivalEvent_FindNpc(); }

// ---------------------------------------------------------------- the quest steps' shortcut

void GUIStageWindows::OpenWindowRow(int32_t uiWindowId) { GCUtil::UIShortCutCommand(uiWindowId); }
