#pragma once
// The windows world/ asks for (world/GWorldWindows.h), as the interface's
// window manager shows them: each window through its typed show. Without a
// window manager (before it is made, after it is gone) the calls do nothing.
// Bound at start-up by RegisterWidgetHooks.

#include "world/GWorldWindows.h"

class GUIWorldWindows : public GWorldWindows {
 public:
  void ShowDeath() override;
  void ShowLevelUp() override;
  void CloseLevelUp() override;
  void ShowNpcDialog(int32_t script) override;
  void FadeStageEntry(const StageEntryArgs& args) override;
};
