#pragma once
// The character-creation window: covers the windows below, on the bottom layer,
// built from the template "Lobby_CharacterCreate"; its content is the part
// GUICreateCharacter. Without a character the back key asks whether to quit
// (and is not taken); otherwise it closes the window.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUICreateCharacter;

class GUIWndCreateCharacter : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Lobby_CharacterCreate";

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;

  // The server created the character: the window closes and selection opens.
  void Recv_CreateCallBack();
  GUICreateCharacter* GetUi() const { return m_Ui.Get(); }

 private:
  engine::Ref<GUICreateCharacter> m_Ui;
};
