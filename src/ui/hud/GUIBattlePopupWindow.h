#pragma once
// The rules the battle's give-up and option popups share: the back key
// closes the popup (handled); a click on the popup's own background closes it
// and goes on to the part's default handling; a selection that moves to an
// object outside the popup closes it (not handled).

#include "ui/framework/GUIWindowBase.h"

class GUIBattlePopupWindow : public GUIWindow {
 public:
  bool onBack() override;
  bool onClick(engine::GameObject* go) override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;
};
