#pragma once
// The windows combat/ asks for (combat/GCombatWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "combat/GCombatWindows.h"

class GUICombatWindows : public GCombatWindows {
 public:
  void ShowBattleResult(Type_Field field, const std::any& record) override;
  void ShowAutoPlay() override;
  void LoadAutoPlay() override;
  void CloseAutoPlay() override;
  void CloseAdventureMap() override;
};
