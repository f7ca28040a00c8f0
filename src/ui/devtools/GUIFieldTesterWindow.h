#pragma once
// The field tester's window (built with the developer tools only): the editor
// joystick, driven by drags anywhere on the screen while the window is shown.

#include "engine/Object.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/framework/GUIWindowBase.h"

class GUIEditorJoyStick;

class GUIFieldTesterWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Com_EditorJoystick";

  engine::Ref<GUIEditorJoyStick> m_JoyStick;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;

 private:
  GUITouchEventHandler::VoidDelegate::Handler m_OnDragStart, m_OnDragEnd;
  GUITouchEventHandler::VectorDelegate::Handler m_OnDrag;
};
