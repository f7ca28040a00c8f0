#pragma once
// A timed state on a simulated unit: a countdown on scaled game time, effect
// handlers applied while it lasts, permissions for moving and casting, and its
// start and end reported straight to the client unit's aura list. The nine
// aura kinds of the battle tutorial follow the base.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GTimer.h"
#include "masterdata/types/Type_School.h"

class GVirtualObject;
namespace Kavra::Core::Object {
class AuraEffectHandler;
}  // namespace Kavra::Core::Object

namespace Tutorial::Spells {

class Spell;

class SpellAura {
 public:
  SpellAura();
  virtual ~SpellAura();
  SpellAura(const SpellAura&) = delete;
  SpellAura& operator=(const SpellAura&) = delete;

  // durationTime in seconds; false (with a warning) without an owner.
  virtual bool Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime);
  virtual void Destroy();
  virtual int32_t GetAuraID() const { return 0; }
  virtual bool CanMove() const { return true; }
  virtual bool CanSpell() const { return true; }
  virtual void OnInitAura() {}
  virtual bool IsFinish() { return m_Timer.IsFinish(); }
  void RegisterHandler(std::vector<std::shared_ptr<Kavra::Core::Object::AuraEffectHandler>> effects);
  void Update(int32_t elapsedMs);

  GVirtualObject* Owner() const { return m_Owner; }
  GVirtualObject* Caster() const { return m_Caster.lock().get(); }
  float DurationTime() const { return m_DurationTime; }

 protected:
  void SendToClient(int32_t durationMs, bool add) const;

  GVirtualObject* m_Owner = nullptr;
  std::weak_ptr<GVirtualObject> m_Caster;  // the caster may leave the world first
  int32_t m_SpellId = 0;
  float m_DurationTime = 0;
  std::vector<std::shared_ptr<Kavra::Core::Object::AuraEffectHandler>> m_Handlers;
  GTimer m_Timer;
};

class Aura_SchoolImmuneBase : public SpellAura {
 protected:
  void ImmuneTo(Type_School school);
};

class Aura_BlessingFire : public Aura_SchoolImmuneBase {
 public:
  int32_t GetAuraID() const override { return 21601; }
  void OnInitAura() override { ImmuneTo(Type_School::Fire); }
};

class Aura_BlessingTree : public Aura_SchoolImmuneBase {
 public:
  int32_t GetAuraID() const override { return 21801; }
  void OnInitAura() override { ImmuneTo(Type_School::Tree); }
};

class Aura_DarkPrayer : public Aura_SchoolImmuneBase {
 public:
  int32_t GetAuraID() const override { return 22001; }
  void OnInitAura() override { ImmuneTo(Type_School::Dark); }
};

class Aura_DecreasePhysicDP : public SpellAura {
 public:
  explicit Aura_DecreasePhysicDP(float valuePct) : TValuePct(valuePct) {}
  int32_t GetAuraID() const override { return 50401; }
  void OnInitAura() override;
  float TValuePct;
};

// Stunned, not attackable and silenced (289) while it lasts; moving and casting forbidden.
class Aura_StunBase : public SpellAura {
 public:
  static constexpr int32_t kFlags = 289;
  bool Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime) override;
  void Destroy() override;
  bool CanMove() const override { return false; }
  bool CanSpell() const override { return false; }
};

class Aura_Faint : public Aura_StunBase {
 public:
  int32_t GetAuraID() const override { return 90006; }
  bool Init(GVirtualObject* owner, GVirtualObject* caster, Spell* spell, float durationTime) override;
};

class Aura_KnockBack : public Aura_StunBase {
 public:
  int32_t GetAuraID() const override { return 90002; }
};

class Aura_KnockDown : public SpellAura {
 public:
  int32_t GetAuraID() const override { return 90001; }
  bool CanMove() const override { return true; }
  bool CanSpell() const override { return true; }
};

class Aura_PhysicBarrier : public SpellAura {
 public:
  int32_t GetAuraID() const override { return 18001; }
};

class Aura_Silent : public SpellAura {
 public:
  int32_t GetAuraID() const override { return 90010; }
  bool CanMove() const override { return true; }
  bool CanSpell() const override { return true; }
};

}  // namespace Tutorial::Spells
