#pragma once
// The frost blade of a magician: as many daggers hover around the owner as the
// aura's stack count, and each fire of the aura sends one dagger at every hit
// target, in order, until a target is missing.
//
// Contract: the daggers are a GMovementer_FrostDagger from the content-effect
// manager; without a spell row or a missile resource there is none, and the
// aura then lives on without daggers (its refreshes and fires are logged).

#include <any>
#include <memory>

#include "combat/auras/GAuraBase.h"

class GMovementer_FrostDagger;
class GProjectile;

class GAuraBuff_FrostBlade : public GAuraBuff {
 public:
  bool Create(GAuraCtrl* auraCtrl, const NDAura& serverData, const DBC_Spell_Aura* tableData) override;
  void UpdateInfo(const NDAura& data) override;
  void End() override;
  void RecvFire(const NDSpellFire* dataFire) override;

  bool CreateProjectile();
  // Completion callbacks of the mover and its shots; they do nothing and hold
  // no aura, so a mover that outlives the aura calls nothing gone.
  static void OnComplete() {}
  static void OnShotComplete(GProjectile* /*projectile*/, const std::any& /*customData*/) {}
  const std::shared_ptr<GMovementer_FrostDagger>& GetFrost() const { return m_Frost; }

 private:
  std::shared_ptr<GMovementer_FrostDagger> m_Frost;
};
