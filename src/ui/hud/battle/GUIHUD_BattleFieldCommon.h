#pragma once
// The common battle HUD (battle, training and weekday stages, the tutorial):
// its avatar, party and menu groups slide in when it shows, its clock counts
// the play time up, and a Defence stage opens the count-down window with the
// stage's time limit.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "ui/hud/battle/GUIHUD_BattleBase.h"

class GUIHUD_BattleFieldCommon : public GUIHUD_BattleBase {
 public:
  engine::Ref<engine::GameObject> m_AvatarHUD;
  engine::Ref<engine::GameObject> m_PartyHUD;
  engine::Ref<engine::GameObject> m_MenuHUD;
  BOOST_DESCRIBE_CLASS(GUIHUD_BattleFieldCommon, (GUIHUD_BattleBase), (m_AvatarHUD, m_PartyHUD, m_MenuHUD), (), ())

  static constexpr float kSlideSeconds = 1.0f;

  void BeginGUITween() override;
  void ClockBegin() override;
  void ClockEnd() override;
  void onClose() override;

 protected:
  // Places the group at `from` and moves it along x to `toX`.
  static void SlideIn(const engine::Ref<engine::GameObject>& group, const engine::Vector3& from, float toX);
  // Kills the running slides of the groups without completing them.
  static void StopSlide(const engine::Ref<engine::GameObject>& group);
  // Closes the count-down window when it is shown.
  static void HideCountDown();
};
