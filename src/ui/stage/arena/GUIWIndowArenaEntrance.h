#pragma once
// The arena entrance's window: modal, top layer; the back key is kept and
// does nothing, so the entrance always runs on to the battle start. The arena
// window loads it when it is made.

#include <functional>

#include "ui/framework/GUIWindowBase.h"

class GUIArenaEntrance;

class GUIWIndowArenaEntrance : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Arena_Entrance";
  void onCreate() override;
  bool onBack() override { return true; }
  GUIArenaEntrance* Content() const;
  // The typed show: the entrance's count-down, then `onEntered`.
  void Begin(std::function<void()> onEntered);
};
