#pragma once
// The full chat window: modal on the top layer with the black panel, from the
// template "Chat_Window". The back key and a touch outside its content close
// it (kept for the next show).

#include "ui/framework/GUIWindowBase.h"

class GChatWindow;

class GUIWindowChatWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Chat_Window";

  void onCreate() override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
  // The content part, or null before the window is loaded.
  GChatWindow* Chat() const;
};
