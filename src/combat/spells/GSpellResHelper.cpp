/*
 * Plays the effects and sounds that spells name in their tables. Fire and hit requests pick the
 * names from the spell row, an aura row or the battle constants, have GPathUtil turn them into
 * paths, and pass these to the effect and sound managers. An effect or sound without a name or
 * path is skipped on its own, so the others still play.
 */
#include "combat/spells/GSpellResHelper.h"

#include "combat/GBattleConst.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GUnit.h"

GEffect* GSpellResHelper::PlayEffect(GUnit* targetObj, const std::string& effectName, Type_Socket typeSocket,
                                     bool isAttach, bool isLoop, const engine::Vector3& scale) {
  // Null is a normal result here, since many phases may leave the effect name empty; callers must
  // not count on an effect.
  if (!targetObj || effectName.empty()) return nullptr;
  const std::string path = GPathUtil::Get()->BuildEffectPath(effectName);
  if (path.empty()) return nullptr;
  GEffectMgr* effects = GEffectMgr::Get();
  if (!effects) return nullptr;
  // Attached effects are parented to the socket object with no offset. The others are placed at
  // the socket's world position at the time of the call, with no rotation.
  if (isAttach)
    return effects->Play(path, targetObj->GetSocketObj(typeSocket), engine::Vector3::zero(), scale, isLoop);
  return effects->Play(path, targetObj->GetSocketWorldPos(typeSocket), engine::Quaternion::identity(), scale, isLoop);
}

GEffect* GSpellResHelper::PlayEffect(GUnit* targetObj, const std::string& effectName, int32_t typeSocket,
                                     bool isAttach, bool isLoop, const engine::Vector3& scale) {
  // The number is cast without a range check, so it has to be a valid Type_Socket value.
  return PlayEffect(targetObj, effectName, static_cast<Type_Socket>(typeSocket), isAttach, isLoop, scale);
}

void GSpellResHelper::PlayFireRes(int32_t spellId, GUnit* attackObj) {
  const DBC_Spell* row = DBC_Spell::GetById(spellId);
  if (!row) {
    GLog::LogWarning("DBC_Spell table find fail. {0}", spellId);
    return;
  }
  // Only the effect needs the attacker; the fire sound below plays without one.
  if (attackObj)
    PlayEffect(attackObj, row->FireEffect, row->FireEffectpos, row->FireEffectChase, false,
               attackObj->GetActiveSpellScale());
  if (!row->FireSound.empty()) PlayHitSound(GPathUtil::Get()->BuildSoundBattle(row->FireSound));
}

void GSpellResHelper::PlayHit(int32_t spellId, bool isTriggerDamage, const engine::Vector3& attackPos,
                              GUnit* targetObj) {
  if (!targetObj) {
    GLog::LogWarning("PlayHitEffect fail. is targetObj null. {0}", spellId);
    return;
  }
  const std::string* effect = nullptr;
  const std::string* ground = nullptr;
  const std::string* sound = nullptr;
  // Spell 0 takes the default hit resources, whether or not the damage was triggered. A non-zero
  // id without a row plays nothing and does not fall back to these defaults.
  if (spellId == 0) {
    const GBattleConst* constants = GBattleConst::Get();
    effect = &constants->m_DefaultHitEffect;
    ground = &constants->m_DefaultHitGroundEffect;
    sound = &constants->m_DefaultHitSound;
  } else {
    const DBC_Spell* row = DBC_Spell::GetById(spellId);
    if (!row) {
      GLog::LogWarning("DBC_Spell table find fail. {0}", spellId);
      return;
    }
    // Triggered damage shows the hit of the aura in ConnectingAura01, not that of the spell. If
    // that aura is zero or has no row, nothing plays, even when the spell row has hit resources of
    // its own.
    if (isTriggerDamage) {
      const int32_t auraId = row->ConnectingAura01;
      if (auraId == 0) {
        GLog::LogWarning("TriggerDamage : ConnectingAura01 is zero . {0}", spellId);
        return;
      }
      const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(auraId);
      if (!aura) {
        GLog::LogWarning("TriggerDamage : ConnectingAura01 find fail . Spell[{0}] Aura[{1}]", spellId, auraId);
        return;
      }
      effect = &aura->HitEffect;
      ground = &aura->HitEffectGround;
      sound = &aura->HitSound;
    } else {
      effect = &row->HitEffect;
      ground = &row->HitEffectGround;
      sound = &row->HitSound;
    }
  }
  const GPathUtil* paths = GPathUtil::Get();
  // All three pointers are set by now, since every branch that could not set them has returned.
  PlayHitEffect(paths->BuildEffectPath(*effect), paths->BuildEffectPath(*ground), attackPos, targetObj);
  PlayHitSound(paths->BuildSoundBattle(*sound));
}

void GSpellResHelper::PlayHitEffect(const std::string& pathHitEffect, const std::string& pathHitEffectGround,
                                    const engine::Vector3& attackPos, GUnit* targetObj) {
  GEffectMgr* effects = GEffectMgr::Get();
  if (!targetObj || !effects) return;
  if (!pathHitEffect.empty()) {
    // The effect sits where the target is struck and faces away from the attack: from (0, 1, 0) to
    // a struck point at (0, 1, 2) the direction is (0, 0, 2).
    const engine::Vector3 hitPoint = targetObj->GetCollisionPoint(attackPos);
    const engine::Vector3 direction = hitPoint - attackPos;
    // A blow without a direction (the struck point is the attack point) keeps
    // the identity rotation.
    const engine::Quaternion rotation =
        direction == engine::Vector3::zero() ? engine::Quaternion::identity() : engine::Quaternion::LookRotation(direction);
    effects->Play(pathHitEffect, hitPoint, rotation, engine::Vector3::zero(), false);
  }
  // Independent of the hit effect above, and placed at the target's own position rather than at
  // the struck point.
  if (!pathHitEffectGround.empty())
    effects->Play(pathHitEffectGround, targetObj->GetPos(), engine::Quaternion::identity(), engine::Vector3::zero(),
                  false);
}

// Also used by PlayFireRes for fire sounds; it takes a finished path, not a table name.
void GSpellResHelper::PlayHitSound(const std::string& pathHitSound) {
  if (pathHitSound.empty()) return;
  if (GSoundMgr* sounds = GSoundMgr::Get()) sounds->Play(pathHitSound, false, -1);
}
