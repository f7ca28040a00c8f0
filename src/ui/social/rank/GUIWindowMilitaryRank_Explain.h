#pragma once
// The explanation of the rank system: modal on the top layer, from
// "Char_MilitaryRank_Explain". A touch on the window itself, its exit button
// or the back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowMilitaryRank_Explain : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
  bool onClick(engine::GameObject* go) override;
};

// The explanation's content part.
class GUIMilitaryRank_Explain : public GUIWndBase {
 public:
  void OnExit() { CloseWindow(false); }
};
