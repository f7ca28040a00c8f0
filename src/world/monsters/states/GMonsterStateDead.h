#pragma once
// Dead, with the pair (attacker, motion type): the death clip (thrown back by
// chance, blown away or dying where it stands), the auras cleared, the burn
// shader 0.5 s later (at once when the state is left earlier), the camera on
// escorted and defended allies; despawns once the clip has ended.

#include <utility>

#include "combat/spells/DamageInfo.h"
#include "core/GTimer.h"

class GObject;
#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateDead : public GMonsterStateBase {
 public:
  using Data = std::pair<GObject*, DamageMotionType>;
  static constexpr float kBurnDelay = 0.5f;

  void OnBegin(const std::any& customData) override;
  void OnEnd() override;
  void Update() override;
  bool CanAnimationPause() const override { return false; }

 private:
  void DeathMotion(GObject* attacker, DamageMotionType motionType);
  void ThrowBack(GObject* attacker);
  void PlayDeath(GMonsterAnimName::eAnim anim);

  bool m_IsMotionEnd = false;
  GTimer m_BurnTimer;
};
