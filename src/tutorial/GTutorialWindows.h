#pragma once
// GTutorialWindows: what the tutorial (tutorial/) and the tutorial field ask
// of the interface's windows (the guide window, the dialogue, the movement
// lessons' windows, the notice pop-ups held back while a tutorial runs, the
// stage entry a guide tutorial may wait for), one operation per request, with
// described records for parameters; it never names a window's class. The
// interface layer implements it (ui/bind/GUITutorialWindows) and binds it at
// start-up (RegisterWidgetHooks). Its own bodies are the neutral default: they
// do nothing and its questions answer "no window".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "core/GBoundInterface.h"

// The guide window: its line of text (empty for none), the widget it points
// at (a widget name or a "##" selector, empty for none) and whether the
// player must press that widget (the press closes the window).
struct TutorialGuideArgs {
  std::string text;
  std::string target;
  bool click = false;
};
BOOST_DESCRIBE_STRUCT(TutorialGuideArgs, (), (text, target, click))

// One line of a tutorial's script in the dialogue window (a DBC_TutorialScript
// row id) and whether its Skip button and the back key skip the tutorial.
struct TutorialDialogArgs {
  int32_t scriptId = 0;
  bool skipEnable = false;
};
BOOST_DESCRIBE_STRUCT(TutorialDialogArgs, (), (scriptId, skipEnable))

// The movement lessons' windows and the touches they report.
enum class eTutorialMoveWindow : int32_t { ClickMove, Joystick };
enum class eTutorialTouch : int32_t { Click, DragStart, Drag, DragEnd };

class GTutorialWindows : public GBoundInterface<GTutorialWindows> {
 public:
  virtual ~GTutorialWindows() = default;

  // --- the guide window
  // Makes the guide and the dialogue windows, hidden, ahead of their first show.
  virtual void LoadTutorialWindows() {}
  // Shows the guide; `onClosed`, when given, runs once at the window's next
  // close. False when no window could be shown.
  virtual bool ShowTutorialGuide(const TutorialGuideArgs& /*guide*/, std::function<void()> /*onClosed*/) {
    return false;
  }
  // Closes the guide window (recycled).
  virtual void CloseTutorialGuide() {}

  // --- the dialogue
  // Shows the line; its Next button answers `onResult(true)`. False when the
  // line has no script row or no window could be shown.
  virtual bool ShowTutorialDialog(const TutorialDialogArgs& /*line*/, std::function<void(bool)> /*onResult*/) {
    return false;
  }
  // Closes the dialogue window (recycled).
  virtual void CloseTutorialDialog() {}

  // --- the movement lessons
  // Shows the lesson's window; `onTouch` hears each touch it takes until the
  // window is closed by CloseTutorialMoveWindow.
  virtual void ShowTutorialMoveWindow(eTutorialMoveWindow /*window*/, std::function<void(eTutorialTouch)> /*onTouch*/) {}
  // Stops telling the last show's listener and hides the window.
  virtual void CloseTutorialMoveWindow(eTutorialMoveWindow /*window*/) {}
  // Destroys the window (the tutorial is over).
  virtual void DestroyTutorialMoveWindow(eTutorialMoveWindow /*window*/) {}

  // --- around the tutorial
  // The notice pop-ups wait while a tutorial runs.
  virtual void PauseNoticesForTutorial(bool /*pause*/) {}
  // The stage entry window (made if need be) shows the stage of the NPC.
  virtual bool IsStageEntryForNpc(int32_t /*npcId*/) { return false; }
};
