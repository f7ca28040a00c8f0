#pragma once
// A stand-in for the stage's window interface that hands the screen's, the
// HUD's, the info book's and the shortcut's requests to the interface's own
// windows (they act on the real window manager and HUD of the test), and
// leaves every other request to the stand-in deriving from it.

#include <memory>

#include "net/protocol/records/QuestMessages.h"
#include "stage/GStageWindows.h"
#include "ui/bind/GUIStageWindows.h"

namespace stagetest {

struct StageWindowsRelay : GStageWindows {
  std::shared_ptr<GStageWindows> real = std::make_shared<GUIStageWindows>();

  void FadeScreenOut(float seconds) override { real->FadeScreenOut(seconds); }
  void FadeScreenIn(float seconds) override { real->FadeScreenIn(seconds); }
  void FadeScreenInForcibly(float seconds) override { real->FadeScreenInForcibly(seconds); }
  void BlockTouches(bool block) override { real->BlockTouches(block); }
  void HideHud() override { real->HideHud(); }
  void ShowHud() override { real->ShowHud(); }
  void HideHeadups() override { real->HideHeadups(); }
  void ShowQuestPopUp() override { real->ShowQuestPopUp(); }
  void RefreshQuestPopUp() override { real->RefreshQuestPopUp(); }
  void ShowQuestBeginTitle(int32_t questId) override { real->ShowQuestBeginTitle(questId); }
  void ShowMissionPopUp() override { real->ShowMissionPopUp(); }
  void HideMissionPopUp() override { real->HideMissionPopUp(); }
  void UpdateMissionPopUp(const NDMissionUpdate& update) override { real->UpdateMissionPopUp(update); }
  void SetBattleTimeLimit(float seconds) override { real->SetBattleTimeLimit(seconds); }
  void SeekInfoNpcGroup(int32_t npcId) override { real->SeekInfoNpcGroup(npcId); }
  void ReachInfoNpcGroup() override { real->ReachInfoNpcGroup(); }
  void OpenWindowRow(int32_t uiWindowId) override { real->OpenWindowRow(uiWindowId); }
};

}  // namespace stagetest
