#pragma once
// A simulated unit's auras, in creation order, each a SpellAura that runs on its
// own countdown. No stacking rule: every CreateAura adds one more aura. An aura
// ends on the first update after its time ran out; Destroy only forgets them.

#include <cstdint>
#include <memory>
#include <vector>

class GVirtualObject;

namespace Tutorial::Spells {

class Spell;
class SpellAura;

class SpellAuraCtrl {
 public:
  void Init(GVirtualObject* owner) { m_Owner = owner; }
  GVirtualObject* GetOwner() const { return m_Owner; }
  // auraTime in milliseconds; count is accepted and not used.
  void CreateAura(GVirtualObject* caster, Spell* spell, int32_t auraTime, int32_t count,
                  std::shared_ptr<SpellAura> aurabase);
  void Update(int32_t elapsedMs);
  bool CanMove() const;
  bool CanSpell() const;
  void Destroy() { m_Auras.clear(); }
  const std::vector<std::shared_ptr<SpellAura>>& GetAuras() const { return m_Auras; }

 private:
  std::vector<std::shared_ptr<SpellAura>> m_Auras;
  std::vector<std::shared_ptr<SpellAura>> m_RemoveAuras;
  GVirtualObject* m_Owner = nullptr;
};

}  // namespace Tutorial::Spells
