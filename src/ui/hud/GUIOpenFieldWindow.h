#pragma once
// The open field's window: the static bottom-layer window the HUD manager
// loads and shows when the open-field mode begins, beside the top bar. It
// holds the joystick ("Com_GameJoystick"), the HUD part (GUIHUD_OpenBase in
// "OF_HUD_Common") and the small chat view ("Chat_SmallWindow"), and while
// shown routes the window manager's drags: one finger steers the joystick,
// two fingers zoom the game camera; a drag's end always reaches the
// joystick. It covers nothing, so showing it gives the game camera back to
// the field from the lobby's covering windows.

#include "ui/framework/GUIWindowBase.h"

class GUIHUD_OpenBase;
class GUIJoyStick;

class GUIOpenFieldWindow : public GUIWindow {
 public:
  static constexpr const char* kJoystickTemplate = "Com_GameJoystick";
  static constexpr const char* kHudTemplate = "OF_HUD_Common";
  static constexpr const char* kJoystickName = "Joystick";

  engine::Ref<GUIJoyStick> m_JoyStick;
  engine::Ref<GUIHUD_OpenBase> m_Hud;
  // The small chat view's object, placed at the HUD's chat anchor.
  engine::Ref<engine::GameObject> m_Chat;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onBack() override;

  // The child HUD part (warned about when there is none).
  GUIHUD_OpenBase* GetHud();
  void UpdateExpBar() {}

  bool _onDrag(engine::GameObject* go, engine::Vector2 delta);
  bool _onDragStart(engine::GameObject* go);
  bool _onDragEnd(engine::GameObject* go);
};
