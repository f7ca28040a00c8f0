/*
 * Declares a stateless adapter: the stage code calls the GStageWindows interface, and each virtual
 * call lands on the override here that works on the interface's windows. RegisterWidgetHooks hands
 * one shared instance to GStageWindows::Bind, so callers depend on the base class and not on any
 * window class. Since the class has no fields, nothing about an open window is remembered here
 * between a show and its close.
 */
#pragma once
// The windows stage/ asks for (stage/GStageWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "stage/GStageWindows.h"

// Each method carries override, so a signature changed in GStageWindows and not here stops the
// build instead of quietly leaving a second, unrelated method.
class GUIStageWindows : public GStageWindows {
 public:
  void ShowQuestDialog(Quest::Quest_Dialog* step) override;
  void CloseQuestDialog() override;
  // The callback comes by value, so it can be kept after the call returns; whatever it captures by
  // reference must live until the frame closes.
  void ShowCutsceneFrame(std::function<void()> onClose) override;
  void CloseCutsceneFrame() override;

  void ShowRaidPhase(const RaidPhaseArgs& args) override;
  void CloseRaidPhase() override;
  void ShowBattleDialog(int32_t dialogId) override;
  void CloseBattleDialog() override;
  void LoadBattleDialog() override;
  void ShowBossName(const BossNameArgs& boss) override;
  void CloseBossName() override;
  void LoadBossName() override;

  // These questions answer with a plain bool, so a caller cannot tell a missing window from one
  // that is merely hidden.
  bool CoversPartyInvite() override;
  bool IsStageEntryVisible() override;
  bool IsRaidEntryVisible() override;
  void RefreshStageEntryMembers() override;
  void RefreshRaidEntryMembers() override;
  void CloseEntryPopup() override;
  void ShowStageInvite(const StageInviteArgs& args) override;
  void CloseStageInvite() override;
  void FadeRaidMenu() override;
  void StopStageEntryAuto() override;
  int32_t TrainingFieldId() override;
  bool AutoStartTraining() override;

  void FadeScreenOut(float seconds) override;
  void FadeScreenIn(float seconds) override;
  void FadeScreenInForcibly(float seconds) override;
  void BlockTouches(bool block) override;
  void HideHud() override;
  void ShowHud() override;
  void HideHeadups() override;
  void ShowOptionButton() override;

  void RefreshMissions(Type_MissionCategory category) override;

  void ShowQuestPopUp() override;
  void RefreshQuestPopUp() override;
  void ShowQuestBeginTitle(int32_t questId) override;
  void ShowMissionPopUp() override;
  void HideMissionPopUp() override;
  void UpdateMissionPopUp(const NDMissionUpdate& update) override;
  void SetBattleTimeLimit(float seconds) override;

  void SeekInfoNpcGroup(int32_t npcId) override;
  void ReachInfoNpcGroup() override;

  void OpenWindowRow(int32_t uiWindowId) override;
};
