#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"

#include <utility>

#include "startup/GPathUtil.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/stage/battleresult/GUIBattleResult_LevelUp.h"
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"
#include "ui/stage/battleresult/GUIBattleResult_Train.h"
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"

void GUIBattleResultFrameWindow::onCreate() {
  m_eZLayer = m_Layer;
  m_bModal = m_Modal;
  m_bUseBlackPanel = m_BlackPanel;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(m_Prefab)};
  GUIWindow::onCreate();
}

bool GUIWindowBattleResultNormal::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_Normal>()) frame->OnForceOnEnd();
  return true;
}

bool GUIWindowBattleResultLevelUp::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_LevelUp>()) frame->OnEnd(false);
  return true;
}

bool GUIWindowBattleResultReward::onBack() {
  auto* frame = GetChildWnd<GUIBattleResult_Reward>();
  if (frame && frame->OnForceOnEnd()) GUIBattleResultMainFrame::OnForceEndMainFrame();
  return true;
}

bool GUIWindowBattleResultRaid::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_Raid>()) frame->OnForceOnEnd();
  return true;
}

bool GUIWindowBattleResultTrain::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_Train>()) frame->OnForceOnEnd();
  return true;
}

bool GUIWindowBattleResultWeekDay::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_WeekDay>()) frame->OnForceOnEnd();
  return true;
}

bool GUIWindowBattleResultPvp::onBack() {
  auto* frame = GetChildWnd<GUIBattleResult_PvP>();
  if (frame && frame->OnForceOnEnd()) GUIBattleResultMainFrame::OnForceEndMainFrame();
  return true;
}

bool GUIWindowBattleResultPve::onBack() {
  auto* frame = GetChildWnd<GUIBattleResult_Pve>();
  if (frame && frame->OnForceOnEnd()) GUIBattleResultMainFrame::OnForceEndMainFrame();
  return true;
}

bool GUIWindowBattleResultPve_LeagueChange::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_Pve_LeagueChange>()) frame->OnExit();
  return true;
}

void GUIWindowBattleResultNormal::Begin(std::optional<NDGameResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Normal>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultReward::Begin(std::optional<GResultRewardInfo> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Reward>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultRaid::Begin(std::optional<NDRaidResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Raid>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultTrain::Begin(std::optional<NDTrainResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Train>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultWeekDay::Begin(std::optional<NDWeekDayResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_WeekDay>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultPvp::Begin(std::optional<NDPvpResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_PvP>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultPve::Begin(std::optional<NDArenaResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Pve>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultPve_LeagueChange::Begin(std::optional<NDArenaResult> record, float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_Pve_LeagueChange>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

void GUIWindowBattleResultLevelUp::Begin(float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_LevelUp>()) frame->SetNext(stepTime);
  onShow({});
}
