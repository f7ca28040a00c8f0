/*
 * Moves a ground marking with its caster and animates its inner part. The base class does the
 * following and the stopping; the two derived classes differ in what Begin starts.
 * GBattleGuide_Effect starts a scale tween and needs nothing more per frame, while
 * GBattleGuide_RushEffect extends Update to scroll a texture until its timer finishes.
 */
#include "combat/battle/GBattleGUide_EffectBase.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/TweenScale.h"
#include "masterdata/types/Type_SpellGuide.h"
#include "world/objects/GObject.h"

namespace {

constexpr float kRushTime = 100.0f;
constexpr char kMainTex[] = "_MainTex";

}  // namespace

void GBattleGUide_EffectBase::KillTweens(engine::GameObject* go) {
  if (!go) return;
  // Tweens are switched off, not removed, and nothing here resets the scale they had reached.
  for (engine::Tweener* tween : go->GetComponents<engine::Tweener>()) tween->SetEnabled(false);
}

void GBattleGUide_EffectBase::Update() {
  GObject* caster = m_Caster.Get();
  if (!caster) return;
  transform()->SetPosition(caster->GetPos());
  transform()->SetRotation(engine::Quaternion::Euler(0, caster->GetServerYaw(), 0));
}

void GBattleGUide_EffectBase::End() {
  m_Caster = nullptr;
  KillTweens(CastEffect.Get());
}

void GBattleGuide_Effect::Begin(float castingTime, int32_t spellType, GObject* caster) {
  const auto type = static_cast<Type_SpellGuide>(spellType);
  // A target circle stays where it was placed.
  if (type != Type_SpellGuide::TargetCircle) m_Caster = caster;
  // The tween wants seconds: a cast of 2500 becomes 2.5.
  const float seconds = castingTime / 1000.0f;
  engine::GameObject* inner = CastEffect.Get();
  if (!inner) return;
  if (type == Type_SpellGuide::Square) {
    // The square is flattened on y first, so it fills along that one axis while x and z stay at
    // full size. The other shapes are scaled towards full size on all axes.
    inner->transform()->SetLocalScale({1, 0, 1});
    engine::TweenScale::Begin(inner, seconds, {1, 1, 1});
  } else {
    engine::TweenScale::Begin(inner, seconds, engine::Vector3::one());
  }
}

engine::MeshRenderer* GBattleGuide_RushEffect::CastRenderer() const {
  engine::GameObject* inner = CastEffect.Get();
  return inner ? inner->GetComponent<engine::MeshRenderer>() : nullptr;
}

// The cast time plays no part here: the scrolling lasts for kRushTime, and the speed is set back
// to 1 whatever it was before.
void GBattleGuide_RushEffect::Begin(float /*castingTime*/, GObject* caster) {
  RushEffectMoveSpd = 1;
  SetOffset();
  m_Timer.Start(kRushTime);
  m_Caster = caster;
}

void GBattleGuide_RushEffect::SetOffset() {
  SetEffectOffset(MainEffect.Get(), {1, 2});
  SetEffectOffset(CastRenderer(), {1, 2});
}

void GBattleGuide_RushEffect::SetEffectOffset(engine::MeshRenderer* renderer, const engine::Vector2& scale) {
  if (!renderer) return;
  if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetTextureScale(kMainTex, scale);
}

void GBattleGuide_RushEffect::Update() {
  GBattleGUide_EffectBase::Update();
  // The base has already followed the caster by now, so a finished timer stops the scrolling but
  // not the following.
  if (m_Timer.IsFinish()) return;
  engine::MeshRenderer* renderer = CastRenderer();
  std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  // At speed 1 the offset gains 0.5 a second, so it goes from 0 to just past 1 in about two
  // seconds and then starts again at 0.
  float y = material->GetTextureOffset(kMainTex).y + RushEffectMoveSpd * 0.5f * engine::Time::deltaTime();
  if (y > 1) y = 0;
  material->SetTextureOffset(kMainTex, {1, y});
}
