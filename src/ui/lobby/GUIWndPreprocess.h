#pragma once
// The character-selection window: covers the windows below, on the bottom
// layer, built from the template "Lobby_CharacterSelect"; its content is the
// page part GUIPreProcess. The back key asks whether to quit the game.

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"

class GUIPreProcess;

class GUIWndPreprocess : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Lobby_CharacterSelect";

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override;

  // Sets the page's reload flag, which the next refresh reads.
  void ReLoadCharacter(bool active);
  GUIPreProcess* GetPreprocess() const { return m_Preprocess.Get(); }

 private:
  engine::Ref<GUIPreProcess> m_Preprocess;
};
