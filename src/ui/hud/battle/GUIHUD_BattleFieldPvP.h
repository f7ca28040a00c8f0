#pragma once
// The duel HUD (PvP and arena): the own avatar's and the opponent's frame
// groups, no slide-in, the match time counted down from the stage's time
// limit, and in the arena the opponent's frame renamed after the arena
// opponent (ChangeOppositeData).

#include <boost/describe/class.hpp>

#include "ui/hud/battle/GUIHUD_BattleBase.h"

class GUIHUD_BattleFieldPvP : public GUIHUD_BattleBase {
 public:
  engine::Ref<engine::GameObject> m_AvatarHUD;
  engine::Ref<engine::GameObject> m_EnemyHUD;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleFieldPvP, (GUIHUD_BattleBase), (m_AvatarHUD, m_EnemyHUD), (), ())

  void BeginGUITween() override {}
  void ClockBegin() override;
  void ClockEnd() override;
  void Command(GUIHUD_Command type, const std::any& data) override;
  void RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                  std::function<void()> registCallBack) override;
  using GUIHUD_BattleBase::RegisterUI;
  void onClose() override;
  // The first opponent frame takes the name.
  void ChangeOppositeData(const std::any& data);
};
