/*
 * Carries timed states on simulated units from start to end. The controller initialises an aura,
 * which starts its timer, reports it to the client unit and lets the concrete kind register its
 * effect handlers. Each update then feeds the handlers until the timer has run out, after which
 * the effects are removed and the client unit is told. Stun kinds wrap this path with unit flags,
 * and the controller combines the permissions of its auras.
 */
#include "tutorial/simulation/SpellAura.h"

#include "combat/auras/GAuraCtrl.h"
#include "core/GLog.h"
#include "net/protocol/records/CombatMessages.h"
#include "tutorial/simulation/AuraEffectHandler.h"
#include "tutorial/simulation/GVirtualObject.h"
#include "tutorial/simulation/Spell.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace Tutorial::Spells {

SpellAura::SpellAura() = default;
SpellAura::~SpellAura() = default;

bool SpellAura::Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime) {
  if (!owner) {
    GLog::LogWarning("owner is null!!");
    return false;
  }
  m_DurationTime = durationTime;
  m_Owner = owner;
  m_Caster = GVirtualObject::Handle(caster);
  m_SpellId = spell ? spell->SpellId : 0;
  m_Timer.Start(durationTime);
  // The duration arrives in seconds and is reported in milliseconds, so 2.5 becomes 2500.
  // OnInitAura runs last because handlers registered there receive this aura and may read its
  // owner or duration.
  SendToClient(static_cast<int32_t>(durationTime * 1000.0f), true);
  OnInitAura();
  return true;
}

void SpellAura::Destroy() {
  for (auto& handler : m_Handlers) handler->DoRemove();
  SendToClient(0, false);
}

void SpellAura::SendToClient(int32_t durationMs, bool add) const {
  if (!m_Owner || !GObjectMgr::IsSafe()) return;
  GUnit* unit = GObjectMgr::Get()->Find<GUnit>(m_Owner->GetObjectID());
  if (!unit || !unit->GetAuraCtrl()) return;
  NDAura record;
  record.SpellId = m_SpellId;
  record.AuraId = GetAuraID();
  record.Duration = durationMs;
  record.StackCount = 1;
  if (add) {
    unit->GetAuraCtrl()->Add(record);
  } else {
    unit->GetAuraCtrl()->Remove(record);
  }
}

void SpellAura::RegisterHandler(std::vector<std::shared_ptr<Kavra::Core::Object::AuraEffectHandler>> effects) {
  for (auto& effect : effects) {
    m_Handlers.push_back(effect);
    effect->Init(this);
  }
}

void SpellAura::Update(int32_t elapsedMs) {
  for (auto& handler : m_Handlers) handler->Update(elapsedMs);
}

void Aura_SchoolImmuneBase::ImmuneTo(Type_School school) {
  RegisterHandler({std::make_shared<Kavra::Spells::Effects::AuraEffect_SchoolImmune>(school)});
}

// The sign is turned here, so TValuePct is given as a positive reduction: 20 is handed on as -20.
void Aura_DecreasePhysicDP::OnInitAura() {
  RegisterHandler({std::make_shared<Kavra::Spells::Effects::AuraEffect_Ability>(
      Type_Ability::PhysicDp, Tutorial::UnitModifierType::BasePct, -TValuePct)});
}

bool Aura_StunBase::Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime) {
  // The base goes first because it sets m_Owner; when it refuses a null owner, no flag is touched.
  if (!SpellAura::Init(owner, caster, spell, durationTime)) return false;
  m_Owner->AddUnitFlag(static_cast<UnitFlags>(kFlags));
  return true;
}

void Aura_StunBase::Destroy() {
  SpellAura::Destroy();
  if (m_Owner) m_Owner->RemoveUnitFlag(static_cast<UnitFlags>(kFlags));
}

bool Aura_Faint::Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime) {
  if (!Aura_StunBase::Init(owner, caster, spell, durationTime)) return false;
  m_Owner->SetNextState(GVirtualObject::eState::Stop, true);
  return true;
}

void SpellAuraCtrl::CreateAura(GVirtualObject* caster, Spell* spell, int32_t auraTime, int32_t /*count*/,
                               std::shared_ptr<SpellAura> aurabase) {
  if (!aurabase) return;
  // Converts milliseconds to seconds, 1500 to 1.5. The aura joins the list after Init succeeds, so
  // it is not yet in the list while its own OnInitAura runs.
  if (aurabase->Init(m_Owner, caster, spell, static_cast<float>(auraTime) / 1000.0f)) m_Auras.push_back(aurabase);
}

void SpellAuraCtrl::Update(int32_t elapsedMs) {
  m_RemoveAuras.clear();
  // A copy: an aura's start or end may add auras to this unit.
  const std::vector<std::shared_ptr<SpellAura>> auras = m_Auras;
  for (const auto& aura : auras) {
    // The aura's own timer decides the end; elapsedMs goes only to the handlers. An aura found
    // finished gets no last handler update, and one added during this walk is first looked at in
    // the next step.
    if (aura->IsFinish()) {
      aura->Destroy();
      m_RemoveAuras.push_back(aura);
    } else {
      aura->Update(elapsedMs);
    }
  }
  for (const auto& gone : m_RemoveAuras) std::erase(m_Auras, gone);
  m_RemoveAuras.clear();
}

// One forbidding aura is enough to hold the unit; without auras it may move.
bool SpellAuraCtrl::CanMove() const {
  for (const auto& aura : m_Auras)
    if (!aura->CanMove()) return false;
  return true;
}

bool SpellAuraCtrl::CanSpell() const {
  for (const auto& aura : m_Auras)
    if (!aura->CanSpell()) return false;
  return true;
}

}  // namespace Tutorial::Spells
