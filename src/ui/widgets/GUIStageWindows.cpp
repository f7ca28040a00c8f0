#include "ui/widgets/GUIStageWindows.h"

#include "masterdata/tables/DBC_Field.h"
#include "ui/cards/GUICardDeck_MainWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"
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

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

template <class T>
void Show(ObjectArray params = {}) {
  if (GUIMgr* ui = Windows()) ui->ShowUI<T>(std::move(params));
}

template <class T>
void Close() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<T>(false);
}

template <class T>
void Load() {
  if (GUIMgr* ui = Windows()) ui->LoadUI<T>();
}

template <class T>
bool Visible() {
  GUIMgr* ui = Windows();
  return ui && ui->IsVisible<T>();
}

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
  ui->FadeUIShow(
      [](const ObjectArray& p) -> GUIWindowBase* {
        Show<T>(p);
        return nullptr;
      },
      std::move(params));
}

template <class T>
void Refresh() {
  GUIMgr* ui = Windows();
  if (T* wnd = ui ? ui->GetUI<T>() : nullptr) wnd->UpdateData();
}

}  // namespace

// ---------------------------------------------------------------- quest steps

void GUIStageWindows::ShowQuestDialog(Quest::Quest_Dialog* step) { GUIQuestEpicDialogWindow::ShowStep(step); }

void GUIStageWindows::CloseQuestDialog() { Close<GUIQuestEpicDialogWindow>(); }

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

void GUIStageWindows::CloseBossName() { Close<GUIWindowStageBossName>(); }

void GUIStageWindows::LoadBossName() { Load<GUIWindowStageBossName>(); }

// ---------------------------------------------------------------- stage entry

bool GUIStageWindows::IsCardDeckVisible() { return Visible<GUICardDeck_MainWindow>(); }

bool GUIStageWindows::IsStageEntryVisible() { return Visible<GUIEntryCommonWindow>(); }

bool GUIStageWindows::IsRaidEntryVisible() { return Visible<GUIRaidEntryWindow>(); }

bool GUIStageWindows::IsTrainingVisible() { return Visible<GUIWindowTrainMode>(); }

void GUIStageWindows::CloseEntryPopup() { CloseIfVisible<GUIEntryCommonPopUpWindow>(); }

void GUIStageWindows::ShowStageInvite(const StageInviteArgs& args) {
  Show<GUISocialPartyBattlePopUp>({args.leader, args.name, args.fieldId});
}

void GUIStageWindows::CloseStageInvite() { CloseIfVisible<GUISocialPartyBattlePopUp>(); }

void GUIStageWindows::FadeRaidMenu() { FadeIn<GUIRaidMenuWindow>(); }

// ---------------------------------------------------------------- the screen, the touches, the HUD

void GUIStageWindows::FadeScreenOut(float seconds) {
  if (GUIMgr* ui = Windows()) ui->FadeOut(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
}

void GUIStageWindows::FadeScreenIn(float seconds) {
  if (GUIMgr* ui = Windows(); ui && ui->IsFade()) ui->FadeIn(seconds);
}

void GUIStageWindows::FadeScreenInForcibly(float seconds) {
  if (GUIMgr* ui = Windows()) ui->FadeInForcibly(seconds, static_cast<int32_t>(GUIFadeWindow::eType::BlackOut));
}

void GUIStageWindows::BlockTouches(bool block) {
  if (GUIMgr* ui = Windows()) ui->BlockTouchEvent(block);
}

void GUIStageWindows::HideHud() { GHUDMgr::Get()->Hide(); }

void GUIStageWindows::ShowHud() { GHUDMgr::Get()->Show(); }

void GUIStageWindows::HideHeadups() {
  GUIMgr* ui = Windows();
  if (GUIWndHeadup* headups = ui ? ui->GetUI<GUIWndHeadup>() : nullptr) headups->HeadupActive(false);
}

void GUIStageWindows::ShowOptionButton() { GHUDMgr::Get()->Command(GUIHUD_Command::VisibleOptionBtn, true); }

void GUIStageWindows::StopStageEntryAuto() {
  if (GUIEntryCommonWindow* entry = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIEntryCommonWindow>() : nullptr)
    entry->AutoEntryStop();
}

int32_t GUIStageWindows::TrainingFieldId() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  const DBC_Field* field = train ? train->GetCurrentTrainDB() : nullptr;
  return field ? field->ID : 0;
}

bool GUIStageWindows::AutoStartTraining() {
  GUIWindowTrainMode* train = GUIWindowTrainMode::Find();
  if (!train) return false;
  train->AutoStart();
  return true;
}


// ---------------------------------------------------------------- missions

void GUIStageWindows::RefreshMissions(Type_MissionCategory category) {
  switch (category) {
    case Type_MissionCategory::PeriodMission: return Refresh<GUIMission_PeriodWindow>();
    case Type_MissionCategory::GeneralMission: return Refresh<GUIMission_GeneralWindow>();
    case Type_MissionCategory::SequentialMission: return Refresh<GUIMission_SequentialWindow>();
    case Type_MissionCategory::MonthlySequentialMission: return Refresh<GUIMission_MonthlySequentialWindow>();
    case Type_MissionCategory::EventMission: return Refresh<GUIMission_EventWindow>();
    default: return;
  }
}
