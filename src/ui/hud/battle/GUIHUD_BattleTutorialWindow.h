#pragma once
// The battle HUD window of the battle tutorial: the joystick and the common
// battle HUD, without the auto-skill button and, while it is open, without
// the option button. It is destroyed when its mode ends.
//
// The joystick is the common battle HUD's (the child object "Joystick",
// hidden while the window shows, reached by the window manager's drags while
// it shows), so that the tutorial's joystick lesson has a stick to steer with.

#include "ui/framework/GUIWindowBase.h"

class GUIJoyStick;

class GUIHUD_BattleTutorialWindow : public GUIWindow {
 public:
  static constexpr const char* kHudTemplate = "BF_HUD_Common";

  engine::Ref<GUIJoyStick> m_JoyStick;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;
};
