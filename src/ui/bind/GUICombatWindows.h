#pragma once
// The windows combat/ asks for (combat/GCombatWindows.h), as the interface's
// window manager shows them. Without a window manager (before it is made,
// after it is gone) the calls do nothing. Bound at start-up by
// RegisterWidgetHooks.

#include "combat/GCombatWindows.h"
#include "engine/Object.h"

class GBattleControlHUD;

class GUICombatWindows : public GCombatWindows {
 public:
  void ShowBattleResult(Type_Field field, const BattleResultRecord& record) override;
  void PreloadTexture(const std::string& path) override;
  void ShowBattleControlTitle(const BattleControlTitleArgs& args) override;
  void EndBattleControlTitle() override;
  void ShakeBattleControlTitle() override;
  void ShowBattleControlClickPoint(const engine::Vector3& position) override;
  bool ShowAutoPlay(const AutoPlayWindowArgs& args) override;
  void CloseAutoPlay() override;
  bool StopAutoPlayWindow() override;
  void SetAutoPlayReadyCount(int32_t seconds) override;
  void CloseAutoPlayPopups() override;
  void CloseAdventureMap() override;

 private:
  // The title part of the last battle control title shown (weak: it goes with
  // its window).
  engine::Ref<GBattleControlHUD> m_Title;
};
