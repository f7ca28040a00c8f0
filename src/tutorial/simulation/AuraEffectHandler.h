#pragma once
// An effect of a simulated aura: applied when its aura starts (Init), ticked
// while it runs, taken back when it ends (DoRemove). With ApplySelf false it
// does nothing on a bearer that is also the aura's caster. The three effects
// change a stat, the damage school, or an immunity to a school.

#include <cstdint>
#include <memory>

#include "masterdata/types/Type_Ability.h"
#include "masterdata/types/Type_School.h"
#include "tutorial/simulation/GVirtualObject.h"

namespace Tutorial::Spells {
class SpellAura;
}  // namespace Tutorial::Spells

namespace Kavra::Core::Object {

class AuraEffectHandler {
 public:
  virtual ~AuraEffectHandler() = default;
  void Init(Tutorial::Spells::SpellAura* aura);
  void DoApply();
  void DoRemove();
  void Update(int32_t el) { OnUpdate(el); }
  Tutorial::Spells::SpellAura* Aura() const { return m_aura; }
  GVirtualObject* Holder() const;
  GVirtualObject* Owner() const { return Holder(); }
  void Dispose() {}
  virtual std::shared_ptr<AuraEffectHandler> CloneEffect() const = 0;

  bool ApplySelf = true;

 protected:
  virtual void OnInit() = 0;
  virtual void OnApply() = 0;
  virtual void OnRemove() = 0;
  virtual void OnUpdate(int32_t el) = 0;

 private:
  bool SelfForbids() const;
  Tutorial::Spells::SpellAura* m_aura = nullptr;
};

}  // namespace Kavra::Core::Object

namespace Kavra::Spells::Effects {

class AuraEffect_Ability : public Kavra::Core::Object::AuraEffectHandler {
 public:
  AuraEffect_Ability(Type_Ability ability, Tutorial::UnitModifierType modifier, float value)
      : Ability(ability), Modifier(modifier), Value(value) {}
  std::shared_ptr<AuraEffectHandler> CloneEffect() const override { return std::make_shared<AuraEffect_Ability>(*this); }
  Type_Ability Ability;
  Tutorial::UnitModifierType Modifier;
  float Value;

 protected:
  void OnInit() override {}
  void OnApply() override;
  void OnRemove() override;
  void OnUpdate(int32_t) override {}
};

class AuraEffect_School : public Kavra::Core::Object::AuraEffectHandler {
 public:
  explicit AuraEffect_School(Type_School value) : Value(value) {}
  std::shared_ptr<AuraEffectHandler> CloneEffect() const override { return std::make_shared<AuraEffect_School>(*this); }
  Type_School OriSchool = Type_School::None;
  Type_School Value;

 protected:
  void OnInit() override {}
  void OnApply() override;
  void OnRemove() override;
  void OnUpdate(int32_t) override {}
};

class AuraEffect_SchoolImmune : public Kavra::Core::Object::AuraEffectHandler {
 public:
  explicit AuraEffect_SchoolImmune(Type_School school) : School(school) {}
  std::shared_ptr<AuraEffectHandler> CloneEffect() const override {
    return std::make_shared<AuraEffect_SchoolImmune>(*this);
  }
  Type_School School;

 protected:
  void OnInit() override {}
  void OnApply() override;
  void OnRemove() override;
  void OnUpdate(int32_t) override {}
};

}  // namespace Kavra::Spells::Effects
