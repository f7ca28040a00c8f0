#pragma once
// The windows tutorial/ asks for (tutorial/GTutorialWindows.h), as the
// interface's window manager shows them. Without a window manager (before it
// is made, after it is gone) the calls do nothing and the questions answer
// "no window". Bound at start-up by RegisterWidgetHooks.

#include <functional>
#include <map>

#include "engine/Delegate.h"
#include "core/ObjectArray.h"
#include "tutorial/GTutorialWindows.h"

class GUITutorialWindows : public GTutorialWindows {
 public:
  void LoadTutorialWindows() override;
  bool ShowTutorialGuide(const TutorialGuideArgs& guide, std::function<void()> onClosed) override;
  void CloseTutorialGuide() override;
  bool ShowTutorialDialog(const TutorialDialogArgs& line, std::function<void(bool)> onResult) override;
  void CloseTutorialDialog() override;
  void ShowTutorialMoveWindow(eTutorialMoveWindow window, std::function<void(eTutorialTouch)> onTouch) override;
  void CloseTutorialMoveWindow(eTutorialMoveWindow window) override;
  void DestroyTutorialMoveWindow(eTutorialMoveWindow window) override;
  void PauseNoticesForTutorial(bool pause) override;
  bool IsStageEntryForNpc(int32_t npcId) override;

 private:
  using TouchHandler = engine::Delegate<void(const std::string&, const ObjectArray&)>;
  // The listener each lesson window's last show added, removed at its close.
  std::map<eTutorialMoveWindow, TouchHandler> m_TouchHandlers;
};
