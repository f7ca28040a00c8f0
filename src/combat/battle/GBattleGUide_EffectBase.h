#pragma once
// The ground marking of a telegraphed spell: it stays on its caster (position
// and server yaw) every frame, and an inner part (CastEffect) grows over the
// cast time so that the player sees when the spell lands. GBattleGuide_Effect
// marks circles, semicircles and squares; GBattleGuide_RushEffect a rush path
// whose texture scrolls.
//
// Contract: the caster is held weakly; without one (a target circle, or after
// End) the marking stays where it is. End stops the growth. Main thread only.

#include <boost/describe/class.hpp>

#include "core/GTimer.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GObject;
namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class GBattleGUide_EffectBase : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> CastEffect;
  engine::Ref<GObject> m_Caster;
  BOOST_DESCRIBE_CLASS(GBattleGUide_EffectBase, (), (CastEffect), (), ())

  void Update() override;
  virtual void End();

  // Stops every tween running on the object.
  static void KillTweens(engine::GameObject* go);
};

class GBattleGuide_Effect : public GBattleGUide_EffectBase {
 public:
  // `castingTime` in milliseconds; `spellType` a Type_SpellGuide value.
  void Begin(float castingTime, int32_t spellType, GObject* caster);
  BOOST_DESCRIBE_CLASS(GBattleGuide_Effect, (GBattleGUide_EffectBase), (), (), ())
};

class GBattleGuide_RushEffect : public GBattleGUide_EffectBase {
 public:
  engine::Ref<engine::MeshRenderer> MainEffect;
  float RushEffectMoveSpd = 1;
  GTimer m_Timer;
  BOOST_DESCRIBE_CLASS(GBattleGuide_RushEffect, (GBattleGUide_EffectBase), (MainEffect, RushEffectMoveSpd), (), ())

  void Begin(float castingTime, GObject* caster);
  void Update() override;
  void SetOffset();
  static void SetEffectOffset(engine::MeshRenderer* renderer, const engine::Vector2& scale);

 private:
  engine::MeshRenderer* CastRenderer() const;
};
