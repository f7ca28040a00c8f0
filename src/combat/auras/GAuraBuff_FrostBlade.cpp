/*
 * Adds a dagger mover to the ordinary buff presentation and keeps its dagger count in step with
 * the aura's stacks. Create stores the record through the base class, then makes the mover from
 * the spell row's missile resource; UpdateInfo passes on each new stack count, RecvFire shoots,
 * and End clears the daggers. m_Frost may be null for the whole life of the aura, so each use
 * tests it first.
 */
#include "combat/auras/GAuraBuff_FrostBlade.h"

#include "combat/projectiles/GMovementer_FrostDagger.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/effects/GContentsEffectMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

bool GAuraBuff_FrostBlade::Create(GAuraCtrl* auraCtrl, const NDAura& serverData, const DBC_Spell_Aura* tableData) {
  GAuraBase::Create(auraCtrl, serverData, tableData);
  // Both tests are needed: an empty missile resource makes CreateProjectile return true with no
  // mover made.
  if (!CreateProjectile() || !m_Frost) return false;
  m_Frost->Update(m_ServerData.StackCount);
  return true;
}

bool GAuraBuff_FrostBlade::CreateProjectile() {
  const DBC_Spell* spell = DBC_Spell::GetById(m_ServerData.SpellId);
  if (!spell) {
    GLog::LogWarning("GAuraBuff_FrostBlade find spell fail. {0}", m_ServerData.SpellId);
    return false;
  }
  if (spell->MissileResource.empty()) {
    GLog::LogWarning("GAuraBuff_FrostBlade MissileResource is empty. {0}", m_ServerData.SpellId);
    return true;
  }
  GUnit* owner = GetOwnerObj();
  GContentsEffectMgr* contents = GContentsEffectMgr::Get();
  if (!owner || !contents) return false;
  m_Frost = contents->Play<GMovementer_FrostDagger>(
      CFx::FrostBlade, GPathUtil::Get()->BuildEffectPath(spell->MissileResource), engine::Vector3::zero(), nullptr,
      engine::Vector3::one(), &GAuraBuff_FrostBlade::OnComplete, owner->gameObject(), 0.0f, engine::Vector4{0, 0, 0, 0});
  return true;
}

void GAuraBuff_FrostBlade::UpdateInfo(const NDAura& data) {
  // The base call comes first because it stores the new record, from which the stack count is read
  // below.
  GAuraBase::UpdateInfo(data);
  if (m_Frost)
    m_Frost->Update(m_ServerData.StackCount);
  else
    GLog::LogWarning("m_Frost is Null");
}

void GAuraBuff_FrostBlade::End() {
  GAuraBase::End();
  if (m_Frost) m_Frost->Clear();
}

void GAuraBuff_FrostBlade::RecvFire(const NDSpellFire* dataFire) {
  if (!dataFire) return;
  // The row comes from the spell in the fire record, not the aura's own record, and gives the shot
  // its speed.
  const DBC_Spell* spell = DBC_Spell::GetById(dataFire->SpellId);
  if (!spell) {
    GLog::LogWarning("ShotDamage DBC_Spell find fail. {0}", dataFire->SpellId);
    return;
  }
  if (!m_Frost) {
    GLog::LogWarning("m_Frost is Null");
    return;
  }
  GUnit* owner = GetOwnerObj();
  GObjectMgr* objects = GObjectMgr::Get();
  if (!owner || !objects) return;
  for (uint64_t id : dataFire->HitTargets) {
    GUnit* target = objects->Find<GUnit>(id);
    if (!target) {
      GLog::LogWarning("GAuraBuff_FrostBlade target find fail. {0}", id);
      // A missing target ends the whole fire: for targets A, B and C with B gone, A is shot at and
      // C is not.
      return;
    }
    const engine::Vector3 from = owner->GetSocketWorldPos(Type_Socket::FrostBlade01);
    // The any holds its own copy of the record, so the shot does not depend on the caller's
    // staying alive.
    m_Frost->Shot(target->GetCollisionPoint(from), static_cast<float>(spell->MissileSpeed),
                  &GAuraBuff_FrostBlade::OnShotComplete,
                  std::any(*dataFire));
  }
}
