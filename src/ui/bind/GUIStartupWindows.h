/*
 * Declares the stateless adapter between the start-up code and the interface: calls arrive through
 * GStartupWindows and are carried out in GUIStartupWindows.cpp. Not all of them need the window
 * manager, since the loading page, the HUD and the notices have managers of their own and the
 * launcher's pages hang on the launcher. RegisterWidgetHooks binds a single shared instance.
 */
#pragma once
// The windows startup/ asks for (startup/GStartupWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "startup/GStartupWindows.h"

class GUIStartupWindows : public GStartupWindows {
 public:
  void ShowLoadingPage(std::function<void()> onShown) override;
  void CloseLoadingPage(std::function<void()> onClosed) override;
  std::shared_ptr<GProgressPrint> LoadingPageProgress() override;
  void FillLoadingPageEnd() override;
  void ResetLoadingPage() override;

  void LoadHud(eModeType mode) override;
  void EndHud(eModeType mode) override;
  void ShowHudAutoSpell() override;
  void ResetHudBoss() override;
  void ShowHeadups() override;
  void LoadHeadups() override;
  void CloseHeadups() override;
  void DestroyHiddenWindows() override;
  void RemoveWindowManagers() override;

  void LoadFade() override;

  void StartChatBalloons() override;
  void UpdateNoticePopups() override;
  void QueuePlacementNotice() override;
  void QueueAccountNotice() override;
  void ResumeInfoAutoMove() override;
  void ClearWindowEffects() override;

  void ShowCharacterSelect() override;
  void ShowCharacterCreate() override;

  void ShowReconnect() override;
  void CloseReconnect() override;

  // The launcher calls that return bool tell whether the page existed, so a caller can choose
  // another way when it did not.
  bool FadeInLauncherPage(GLauncherGameMgr::ePreprocessType panel, bool arg) override;
  bool FadeOutLauncherPage(GLauncherGameMgr::ePreprocessType panel) override;
  void ShowLauncherMessage(const LauncherMessageArgs& message) override;
  void ShowPatchFileName(const std::string& fileName) override;
  void AllowLoginTouch() override;
  void ShowDuplicateLogin() override;
  bool LoginAgain() override;

  void ShowStageTitle(const StageTitleArgs& title) override;
  // The kind is passed in again because the class has no field that remembers which title window
  // was opened.
  void CloseStageTitle(eStageTitle title) override;
  void ShowTraining() override;
  void FadeInDailyDungeon() override;
  void FadeInArena() override;
};
