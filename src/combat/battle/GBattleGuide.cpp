/*
 * Turns the start of a cast or channel into a sized prefab, kept in m_Guide under the caster's
 * object id until its end. CastBegin and ChannelBegin meet in RegisterEffect, which ends an
 * earlier telegraph of that id before BeginEffect chooses prefab and scale from the spell row.
 * SetTimerCastEffect then hands over to the marking component, which follows and grows by itself.
 * GBattleRadiusChecker shares none of this state; it scales its own object and keeps it on the
 * avatar.
 */
#include "combat/battle/GBattleGuide.h"

#include "combat/battle/GBattleGUide_EffectBase.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/TweenScale.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_SpellGuide.h"
#include "net/protocol/records/CombatMessages.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObject.h"

void GBattleGuide::CastBegin(const NDSpellCast* castData, GObject* caster) {
  if (!castData) {
    GLog::LogWarning("[GBattleGuide]castData is null !");
    return;
  }
  const GPosition& at = castData->TargetPos;
  RegisterEffect(castData->ObjectId, castData->SpellId, caster, engine::Vector3{at.X, at.Y, at.Z});
}

void GBattleGuide::ChannelBegin(const NDSpellChannelStart* channelData, GObject* caster) {
  if (!channelData) {
    GLog::LogWarning("[GBattleGuide]channelData is null !");
    return;
  }
  RegisterEffect(channelData->ObjectId, channelData->SpellId, caster, std::nullopt);
}

void GBattleGuide::End(uint64_t objectId, int32_t /*spellId*/) { EndEffect(objectId); }

void GBattleGuide::DisposeAll() {
  // EndEffect erases from m_Guide, which would invalidate the iterator of a loop over the map, so
  // the ids are copied out first.
  std::vector<uint64_t> ids;
  for (const auto& [id, effect] : m_Guide) ids.push_back(id);
  for (uint64_t id : ids) EndEffect(id);
  m_Guide.clear();
}

const DBC_Spell* GBattleGuide::GetSpellData(int32_t spellId) { return DBC_Spell::GetById(spellId); }

void GBattleGuide::RegisterEffect(uint64_t objectId, int32_t spellId, GObject* caster,
                                  const std::optional<engine::Vector3>& targetPos) {
  if (CheckObject(objectId))
    EndEffect(objectId);
  else
    m_Guide[objectId] = nullptr;
  BeginEffect(objectId, spellId, caster, targetPos);
}

void GBattleGuide::BeginEffect(uint64_t objectId, int32_t spellId, GObject* caster,
                               const std::optional<engine::Vector3>& targetPos) {
  const DBC_Spell* spell = GetSpellData(spellId);
  if (!spell) {
    GLog::LogWarning("[GBattleGuide]Spell mdb is not found !");
    return;
  }
  const auto type = static_cast<Type_SpellGuide>(spell->SpellGuide);
  // Round shapes are scaled by their diameter: a Radius of 3 gives 6 on each axis.
  const float r2 = 2 * spell->Radius;
  const char* name = nullptr;
  engine::Vector3 scale{r2, r2, r2};
  switch (type) {
    case Type_SpellGuide::Circle:
    case Type_SpellGuide::TargetCircle: name = cir; break;
    case Type_SpellGuide::HalfCircle: name = halfcir; break;
    case Type_SpellGuide::Square:
      name = squa;
      scale = {static_cast<float>(spell->AreaWidth), 1, static_cast<float>(spell->AreaHeight)};
      break;
    case Type_SpellGuide::Rush:
      name = rush;
      // A rush is as wide as the diameter and as long as the move: Radius 1 and MoveDistance 8
      // give {2, 1, 8}.
      scale = {r2, 1, static_cast<float>(spell->MoveDistance)};
      break;
    default: return;  // none, and the kinds that draw no telegraph
  }
  GPrefabTool* tool = GPrefabTool::Get();
  GPathUtil* paths = GPathUtil::Get();
  engine::GameObject* effect = tool && paths ? tool->AllocPrefab(paths->BuildEffectPath(name), transform()) : nullptr;
  if (!effect) return;
  m_Guide[objectId] = effect;
  effect->transform()->SetLocalScale(scale);
  // The other kinds need no position here, because their marking takes it from the caster in
  // Update.
  if (type == Type_SpellGuide::TargetCircle) {
    // A start without a target point (a channel) marks the caster's place.
    const engine::Vector3 at = targetPos ? *targetPos : (caster ? caster->GetPos() : engine::Vector3::zero());
    effect->transform()->SetPosition(at);
  }
  SetTimerCastEffect(effect, static_cast<float>(spell->CastingTime), spell->SpellGuide, caster);
  // Activation comes last, so a prefab that arrives inactive is first seen with its scale, place
  // and growth already set.
  effect->SetActive(true);
}

void GBattleGuide::SetTimerCastEffect(engine::GameObject* effect, float castingTime, int32_t spellGuide,
                                      GObject* caster) {
  if (!effect) return;
  // The rush prefab is expected to carry its own component, whose Begin takes no guide type. A
  // prefab without the matching component is still shown, but does not grow or follow.
  if (static_cast<Type_SpellGuide>(spellGuide) == Type_SpellGuide::Rush) {
    if (auto* rushEffect = effect->GetComponent<GBattleGuide_RushEffect>()) rushEffect->Begin(castingTime, caster);
  } else if (auto* marking = effect->GetComponent<GBattleGuide_Effect>()) {
    marking->Begin(castingTime, spellGuide, caster);
  }
}

void GBattleGuide::EndEffect(uint64_t objectId) {
  auto held = m_Guide.find(objectId);
  if (held == m_Guide.end()) return;
  // The entry may hold no object, for instance when the spell draws no telegraph; it is erased all
  // the same.
  if (engine::GameObject* effect = held->second.Get()) {
    // Asking for the base type finds either kind of marking.
    if (auto* marking = effect->GetComponent<GBattleGUide_EffectBase>()) marking->End();
    if (GPrefabTool* tool = GPrefabTool::Get()) tool->DestroyObj(effect);
  }
  m_Guide.erase(held);
}

void GBattleRadiusChecker::On(float radius) {
  // A tween left from an earlier On is stopped first, so that it cannot work against the new one.
  // A radius of 5 then grows to a scale of 10 in half a second.
  GBattleGUide_EffectBase::KillTweens(gameObject());
  transform()->SetLocalPosition(engine::Vector3::zero());
  m_Tweener = engine::TweenScale::Begin(gameObject(), kTweenTime, {2 * radius, 2 * radius, 2 * radius});
}

void GBattleRadiusChecker::Off() {
  GBattleGUide_EffectBase::KillTweens(gameObject());
  m_Tweener = nullptr;
  OnDestroyInstance();
}

// Growth counts as over once the tween is disabled, as KillTweens does, or no longer exists.
bool GBattleRadiusChecker::IsGrowing() const {
  const engine::Behaviour* tween = m_Tweener.Get();
  return tween && tween->enabled();
}

void GBattleRadiusChecker::Update() {
  // Without an avatar the ring stays where it was last put.
  if (GAvatar::IsCreated()) transform()->SetPosition(GAvatar::Get()->GetPos());
}
