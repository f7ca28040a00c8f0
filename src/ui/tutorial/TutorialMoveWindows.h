#pragma once
// The two windows of the movement lessons: each sits in the tutorial layer
// over the field (modal: a full-screen box takes every touch), tells its step
// about each touch and passes the touch on to the window manager's touch
// handler, so that the touch still moves the avatar. The back key asks
// whether to skip the tutorial (see GUITutorialDialog).
//
// The touches are taken as the toolkit's events on the window's own box, while
// the touch is current: the field's handling looks at the current touch to
// find what lies under the finger, so a touch passed on later (as window
// notifications arrive, a frame after the touch) would reach nothing.

#include <string>

#include "core/ObjectArray.h"
#include "engine/Delegate.h"
#include "engine/widgets/InterfaceEventHandler.h"
#include "ui/framework/GUIWindowBase.h"

namespace Tutorial {

// Shared set-up of the two windows.
class GUITutorialMoveWindow : public GUIWindow, public engine::InterfaceEventHandler {
 public:
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string&, const ObjectArray&)>;

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;

  OnCallBackFunc CallBackFunc;

 protected:
  void Raise(const char* name) { CallBackFunc.Invoke(name, ObjectArray{}); }
};

// Clicks: "OnClick", then the click goes on to the field.
class GUITutorialWindow_ClickMove : public GUITutorialMoveWindow {
 public:
  void OnClick() override;
};

// Drags: "OnDragStart", "OnDrag", "OnDragEnd", each passed on.
class GUITutorialWindow_Joystick : public GUITutorialMoveWindow {
 public:
  void OnDragStart() override;
  void OnDrag(engine::Vector2 delta) override;
  void OnDragEnd() override;
};

}  // namespace Tutorial
