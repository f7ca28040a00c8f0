#pragma once
// One line of a tutorial's script in the common dialogue window, spoken by an
// NPC or by the player's own character, with Next and, when the step allows
// it, Skip. Opened (Open) with the DBC_TutorialScript row, the step's result
// callback (taking a bool) and the skip flag; a show without them shows the
// bare window. Next calls the callback with true (the step closes the window).
// A confirmed back key and Skip skip the running tutorial to its final
// states. Top-most layer, order -1.

#include <cstdint>
#include <functional>

#include "ui/hud/GUIDialogBaseWindow.h"

class DBC_TutorialScript;

class GUITutorialDialog : public GUIDialogBaseWindow {
 public:
  // Shows the line; null without a window manager.
  static GUITutorialDialog* Open(const DBC_TutorialScript* row, std::function<void(bool)> onResult, bool enableSkip);
  // The typed show: the dialogue's show with the line, its answer and its skip flag.
  void Begin(const DBC_TutorialScript* row, std::function<void(bool)> onResult, bool enableSkip);

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
  void InitShowBtns() override;
  void On_Next() override;
  void On_Skip() override;
  void SetActiveCollider(bool active);

  const DBC_TutorialScript* Script() const { return m_script; }
  bool EnableSkip() const { return m_bEnableSkip; }

 private:
  const DBC_TutorialScript* m_script = nullptr;
  std::function<void(bool)> m_TutorialStateCallback;
  bool m_bEnableSkip = true;
};
