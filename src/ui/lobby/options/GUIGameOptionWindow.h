#pragma once
// The options window: a modal popup on the top layer built from the template
// "OF_Popup_SetupBox", whose part GUIGameOption switches between the display,
// play and game information pages. It is closed without being destroyed and
// shown again; the back key destroys it. Closing makes the top bar's option
// menu the selected object again.

#include "ui/framework/GUIWindowBase.h"

class GUIGameOption;

class GUIGameOptionWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "OF_Popup_SetupBox";

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void onDestory() override;
  void UpdateData() override;
  bool onBack() override;

  GUIGameOption* GetOption() const;
};
