#include "ui/stage/StageWindowComponentTypes.h"

#include "engine/TemplateFields.h"
#include "ui/stage/GUIBattleResultCountUp.h"
#include "ui/stage/GUIBattleResultMainFrame.h"
#include "ui/stage/GUIBattleResultText.h"
#include "ui/stage/GUIBattleResult_LevelUp.h"
#include "ui/stage/GUIBattleResult_Normal.h"
#include "ui/stage/GUIBattleResult_PvP.h"
#include "ui/stage/GUIBattleResult_Pve.h"
#include "ui/stage/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/GUIBattleResult_Raid.h"
#include "ui/stage/GUIBattleResult_Reward.h"
#include "ui/stage/GUIBattleResult_Train.h"
#include "ui/stage/GUIBattleResult_WeekDay.h"
#include "ui/stage/GUIWindowBattleResultFrames.h"
#include "ui/stage/GUIWindowBattleResultMain.h"

void RegisterStageWindowComponentTypes() {
  // The result windows, opened by class name.
  engine::RegisterComponent<GUIWindowBattleResultMain>("GUIWindowBattleResultMain");
  engine::RegisterComponent<GUIWindowBattleResultNormal>("GUIWindowBattleResultNormal");
  engine::RegisterComponent<GUIWindowBattleResultLevelUp>("GUIWindowBattleResultLevelUp");
  engine::RegisterComponent<GUIWindowBattleResultReward>("GUIWindowBattleResultReward");
  engine::RegisterComponent<GUIWindowBattleResultRaid>("GUIWindowBattleResultRaid");
  engine::RegisterComponent<GUIWindowBattleResultTrain>("GUIWindowBattleResultTrain");
  engine::RegisterComponent<GUIWindowBattleResultWeekDay>("GUIWindowBattleResultWeekDay");
  engine::RegisterComponent<GUIWindowBattleResultPvp>("GUIWindowBattleResultPvp");
  engine::RegisterComponent<GUIWindowBattleResultPve>("GUIWindowBattleResultPve");
  engine::RegisterComponent<GUIWindowBattleResultPve_LeagueChange>("GUIWindowBattleResultPve_LeagueChange");

  // Their parts.
  engine::RegisterComponent<GUIBattleResultMainFrame>("GUIBattleResultMainFrame")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResultMainFrame::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Normal>("GUIBattleResult_Normal")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Normal::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Raid>("GUIBattleResult_Raid")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Raid::OnEnd);
  engine::RegisterComponent<GUIBattleResult_Train>("GUIBattleResult_Train")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_Train::OnEnd);
  engine::RegisterComponent<GUIBattleResult_WeekDay>("GUIBattleResult_WeekDay")
      .Base("GUIWndBase")
      .Method("OnEnd", &GUIBattleResult_WeekDay::OnEnd);
  engine::RegisterComponent<GUIBattleResult_LevelUp>("GUIBattleResult_LevelUp")
      .Base("GUIWndBase")
      .Method("OnConfirm", &GUIBattleResult_LevelUp::OnConfirm);
  engine::RegisterComponent<GUIBattleResult_Reward>("GUIBattleResult_Reward").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_PvP>("GUIBattleResult_PvP").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_Pve>("GUIBattleResult_Pve").Base("GUIWndBase");
  engine::RegisterComponent<GUIBattleResult_Pve_LeagueChange>("GUIBattleResult_Pve_LeagueChange")
      .Base("GUIWndBase")
      .Method("OnExit", &GUIBattleResult_Pve_LeagueChange::OnExit);
}
