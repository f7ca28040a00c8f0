#pragma once
// The battle HUD window of the battle, training and weekday stages: the
// bottom-layer window of the joystick, the battle HUD and the small chat
// view. The duel and raid windows are the same window with their own HUD
// template (HudTemplateName). The back key opens the battle options.
//
// The joystick is the child object "Joystick" (hidden while the window
// shows); while the window shows, the window manager's drags reach it. The
// small chat view (the part of the chat template) is placed once, when the
// window is made, at the HUD part's chat anchor (ChatPosition), and shows the
// chat lines that arrive in battle.

#include "ui/framework/GUIWindowBase.h"

class GChatViewTypeSimple;
class GUIJoyStick;

class GUIHUD_BattleCommonWindow : public GUIWindow {
 public:
  static constexpr const char* kJoystickTemplate = "Com_GameJoystick";
  static constexpr const char* kChatTemplate = "Chat_SmallWindow";
  static constexpr const char* kJoystickName = "Joystick";

  engine::Ref<GUIJoyStick> m_JoyStick;
  engine::Ref<GChatViewTypeSimple> m_Chat;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  // The window manager's drags reach the joystick (listen) or no longer do.
  static void ListenToDrags(GUIJoyStick* joystick, bool listen);

 protected:
  virtual const char* HudTemplateName() const { return "BF_HUD_Common"; }
};
