#pragma once
// The windows startup/ asks for (startup/GStartupWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "startup/GStartupWindows.h"

class GUIStartupWindows : public GStartupWindows {
 public:
  void ShowStageTitle(const StageTitleArgs& title) override;
  void CloseStageTitle(eStageTitle title) override;
  void ShowBossName(const BossNameArgs& boss) override;
  void ShowTraining() override;
  void FadeInDailyDungeon() override;
  void FadeInArena() override;
};
