/*
 * Connects each result window to the frame inside it. A window's Begin first leaves the record or
 * step time with its frame and then calls onShow, where the frame can pick it up. The back key is
 * passed on to the frame and reported as handled even when no frame is found; how far it skips
 * ahead differs from window to window.
 */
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
  // The constructor's settings are copied into the window's fields before the base onCreate runs,
  // so that it finds the layer, the panel choice and the template path already set.
  m_eZLayer = m_Layer;
  m_bModal = m_Modal;
  m_bUseBlackPanel = m_BlackPanel;
  m_bCoverLowerWindows = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(m_Prefab)};
  GUIWindow::onCreate();
}

bool GUIWindowBattleResultNormal::onBack() {
  // The frame's answer is not used here: back acts on this frame alone and does not end the main
  // frame from this window.
  if (auto* frame = GetChildWnd<GUIBattleResult_Normal>()) frame->OnForceOnEnd();
  return true;
}

bool GUIWindowBattleResultLevelUp::onBack() {
  if (auto* frame = GetChildWnd<GUIBattleResult_LevelUp>()) frame->OnEnd(false);
  return true;
}

bool GUIWindowBattleResultReward::onBack() {
  auto* frame = GetChildWnd<GUIBattleResult_Reward>();
  // For the reward frame OnForceOnEnd only reads isEnd, so back does nothing while the cards are
  // still being dealt and ends the whole result once the flag is set.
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
  // The main frame is ended only when the frame answers true; otherwise the key is just consumed.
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

// The body sits here because it needs the complete frame classes, which the header only forward
// declares. Each Frame and Record pair therefore needs an explicit instantiation below, or its
// Begin fails to link.
template <class Frame, class Record>
void GUIBattleResultRecordFrameWindow<Frame, Record>::Begin(std::optional<Record> record, float stepTime) {
  // The hand-over must come before onShow: a frame such as the training one takes its record out
  // of m_Next there and would otherwise find none.
  if (auto* frame = GetChildWnd<Frame>()) frame->SetNext({std::move(record), stepTime});
  onShow({});
}

template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Normal, NDGameResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Reward, GResultRewardInfo>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Raid, NDRaidResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Train, NDTrainResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_WeekDay, NDWeekDayResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_PvP, NDPvpResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Pve, NDArenaResult>;
template class GUIBattleResultRecordFrameWindow<GUIBattleResult_Pve_LeagueChange, NDArenaResult>;

// This frame has no record, so it stands outside the template and receives the step time alone.
void GUIWindowBattleResultLevelUp::Begin(float stepTime) {
  if (auto* frame = GetChildWnd<GUIBattleResult_LevelUp>()) frame->SetNext(stepTime);
  onShow({});
}
