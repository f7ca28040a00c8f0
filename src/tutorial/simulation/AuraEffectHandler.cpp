/*
 * Runs the life of an aura effect: Init() stores the aura, lets the effect prepare and applies it,
 * and DoRemove() takes it back. The concrete effects reach the bearer through Holder() and do
 * nothing when there is none.
 */
#include "tutorial/simulation/AuraEffectHandler.h"

#include "tutorial/simulation/SpellAura.h"

namespace Kavra::Core::Object {

void AuraEffectHandler::Init(Tutorial::Spells::SpellAura* aura) {
  m_aura = aura;
  OnInit();
  DoApply();
}

GVirtualObject* AuraEffectHandler::Holder() const { return m_aura ? m_aura->Owner() : nullptr; }

bool AuraEffectHandler::SelfForbids() const {
  // Caster and owner are compared by object ID. DoApply() and DoRemove() both ask this, so an
  // effect that was held back is not taken back either.
  if (ApplySelf || !m_aura || !m_aura->Caster() || !m_aura->Owner()) return false;
  return m_aura->Caster()->GetObjectID() == m_aura->Owner()->GetObjectID();
}

void AuraEffectHandler::DoApply() {
  if (!m_aura || SelfForbids()) return;
  OnApply();
}

void AuraEffectHandler::DoRemove() {
  if (!m_aura || SelfForbids()) return;
  OnRemove();
  // Clearing the aura makes a second DoRemove() do nothing.
  m_aura = nullptr;
}

}  // namespace Kavra::Core::Object

namespace Kavra::Spells::Effects {

void AuraEffect_Ability::OnApply() {
  if (GVirtualObject* bearer = Holder()) bearer->ApplyStatModifier(Ability, Modifier, Value, true);
}
void AuraEffect_Ability::OnRemove() {
  if (GVirtualObject* bearer = Holder()) bearer->ApplyStatModifier(Ability, Modifier, Value, false);
}

void AuraEffect_School::OnApply() {
  if (GVirtualObject* bearer = Holder()) {
    // Read before the overwrite, as OnRemove() restores it.
    OriSchool = bearer->DmgSchool();
    bearer->SetDmgSchool(Value);
  }
}
void AuraEffect_School::OnRemove() {
  if (GVirtualObject* bearer = Holder()) bearer->SetDmgSchool(OriSchool);
}

void AuraEffect_SchoolImmune::OnApply() {
  if (GVirtualObject* bearer = Holder()) bearer->IncSchoolImmune(School);
}
void AuraEffect_SchoolImmune::OnRemove() {
  if (GVirtualObject* bearer = Holder()) bearer->DecSchoolImmune(School);
}

}  // namespace Kavra::Spells::Effects
