/*
 * Two columns of the spell's row steer a shot: a nonzero missile speed leads to DoProjectile, a
 * nonzero line type to LineShot, and one row may ask for both. DoProjectile picks start and end
 * points by missile owner type and hands each pair to ShotProjectile, which sets up and launches
 * one missile. FakeMissileShot uses the same path for decoys but passes no user data, and that
 * absence is what keeps them out of the spell's bookkeeping. The spell record is shared by all
 * steps and must be set through Create first.
 */
#include "combat/spells/GSpellShotCtrl.h"

#include <cmath>

#include "combat/GBattleConst.h"
#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectileMgr.h"
#include "combat/spells/GSpellData.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/types/Type_LineEffect.h"
#include "masterdata/types/Type_MissileOwner.h"
#include "masterdata/types/Type_MissileShootPosition.h"
#include "masterdata/types/Type_MissileStyle.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GLineFxMgr.h"
#include "startup/GPathUtil.h"
#include "masterdata/store/GGameConst.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {
// The ID is read only when the row exists; 0 stands for no spell or no row.
int32_t SpellIdOf(const GSpellData* spell) { return spell && spell->GetSpellTable() ? spell->GetSpellID() : 0; }
GUnit* FindUnit(uint64_t id) {
  GObjectMgr* objects = GObjectMgr::Get();
  return objects ? objects->Find<GUnit>(id) : nullptr;
}
}  // namespace

const DBC_Spell* GSpellShotCtrl::GetTable() const {
  if (!m_SpellData) {
    GLog::LogWarning("GSpellShotCtrl.GetTable is SpellData null.");
    return nullptr;
  }
  return m_SpellData->GetSpellTable();
}

GUnit* GSpellShotCtrl::GetUnit() const {
  if (!m_SpellData) {
    GLog::LogWarning("GSpellShotCtrl.GetUnit is SpellData null.");
    return nullptr;
  }
  return m_SpellData->GetUnit();
}

void GSpellShotCtrl::Shot(int32_t /*shootEvent*/) {
  if (!m_SpellData) {
    GLog::LogWarning("GSpellShotCtrl.Shot is SpellData null.");
    return;
  }
  const DBC_Spell* row = GetTable();
  if (!row) return;
  if (row->MissileSpeed != 0) DoProjectile();
  if (row->LineEffectType != 0) LineShot();
}

void GSpellShotCtrl::DoProjectile() {
  const DBC_Spell* row = GetTable();
  // GetTable returns null without spell data too, so this check also covers the uses of
  // m_SpellData below.
  if (!row) return;
  const std::string resPath = GPathUtil::Get()->BuildEffectPath(row->MissileResource);
  switch (static_cast<Type_MissileOwner>(row->MissileType)) {
    // This type launches nothing from here, even when the row has a missile speed.
    case Type_MissileOwner::AuraPosition: return;
    case Type_MissileOwner::AreaPosition:
      // One missile flies to the target point whatever the number of hit units; target ID 0 marks
      // that it belongs to no unit.
      ShotProjectile(resPath, GetShootPos(), m_SpellData->GetDestPos(), GProjectileUserData{m_SpellData, 0});
      return;
    case Type_MissileOwner::SelfPosition: {
      const engine::Vector3 start = GetShootPos();
      GUnit* caster = GetUnit();
      const std::string shotEffect = GPathUtil::Get()->BuildEffectPath(row->MissileShotEffect);
      if (!shotEffect.empty() && caster)
        GEffectMgr::Get()->Play(shotEffect, start, engine::Quaternion::LookRotation(caster->GetForward()),
                                engine::Vector3::one() * row->MissileScale, false);
      // Remembers where the last real missile went, which becomes the middle axis of the decoy
      // fan. If no target is found it still equals start, and the fan has no direction to open
      // around.
      engine::Vector3 last = start;
      for (uint64_t id : m_SpellData->GetHitTargets()) {
        GUnit* target = FindUnit(id);
        if (!target) {
          GLog::LogSpell("spell Target not find. ID[{0}]", id);
          continue;
        }
        // The end point is asked for relative to the start, so each target gets its own point for
        // a missile coming from there.
        const engine::Vector3 end = target->GetCollisionPoint(start);
        ShotProjectile(resPath, start, end, GProjectileUserData{m_SpellData, id});
        last = end;
      }
      FakeMissileShot(resPath, start, last);
      return;
    }
    default: GLog::LogWarning("Type_Missile not support. {0}", row->MissileType); return;
  }
}

// Picks the start point by the row's ShootPos. Without a caster the result is the world origin,
// also for the sky position, which itself needs only the target point. An unknown value is logged
// and treated as ShootPosition.
engine::Vector3 GSpellShotCtrl::GetShootPos() const {
  GUnit* caster = GetUnit();
  if (!caster) {
    GLog::LogWarning("GetUnit fail. SpellID[{0}]", SpellIdOf(m_SpellData));
    return engine::Vector3::zero();
  }
  const DBC_Spell* row = GetTable();
  const int32_t shootPos = row ? row->ShootPos : 0;
  switch (static_cast<Type_MissileShootPosition>(shootPos)) {
    case Type_MissileShootPosition::SkyShootPosition:
      return m_SpellData->GetDestPos() + GBattleConst::Get()->SkyMissilePos;
    case Type_MissileShootPosition::ShootPosition2: return caster->GetSocketWorldPos(Type_Socket::ShootPosition2);
    case Type_MissileShootPosition::ShootPosition: return caster->GetSocketWorldPos(Type_Socket::ShootPosition);
    default:
      GLog::LogWarning("ShootPos type not support. {0}", shootPos);
      return caster->GetSocketWorldPos(Type_Socket::ShootPosition);
  }
}

// Sets up one missile in a fixed order: allocate, base movement, owner, registration with the
// spell, path style, launch. Both early exits after a failed allocation or a missing owner report
// the missile to the spell as ended, with a null projectile, so that a hit target whose missile
// never flew is still answered.
void GSpellShotCtrl::ShotProjectile(const std::string& resPath, const engine::Vector3& startPos,
                                    const engine::Vector3& targetPos,
                                    const std::optional<GProjectileUserData>& userData) {
  const DBC_Spell* row = GetTable();
  if (!row) return;
  using E = GMovementExtension;
  // Stays null for decoys, which skips the registration and every OnMissileEnd call below. A
  // non-null value implies that userData holds something, and the dereferences of userData rely on
  // that.
  GSpellData* spell = userData ? userData->SpellData : nullptr;
  GProjectileMgr* projectiles = GProjectileMgr::Get();
  GProjectile* missile = projectiles ? projectiles->Allocate<GProjectile>(resPath, engine::Vector3::one() * row->MissileScale,
                                                                          GProjectile::eType::Common)
                                     : nullptr;
  if (!missile) {
    if (spell) spell->OnMissileEnd(nullptr, *userData);
    GLog::LogWarning("Missing Missile PrefabName. SpellId : {0}", row->ID);
    return;
  }
  E::SetBaseData(missile, eEaseType::Linear, static_cast<float>(row->MissileSpeed), startPos, targetPos, {}, nullptr,
                 true);
  // A sky missile starts above the target point and gets no owner; every other missile needs the
  // caster's game object.
  if (static_cast<Type_MissileShootPosition>(row->ShootPos) != Type_MissileShootPosition::SkyShootPosition) {
    GUnit* caster = GetUnit();
    engine::GameObject* owner = caster ? caster->GetGameObj() : nullptr;
    if (!owner) {
      // No missile leaves without its caster: it goes back unstarted and the
      // spell counts it as ended.
      GLog::LogWarning("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!! SpellShot");
      projectiles->Remove(missile);
      if (spell) spell->OnMissileEnd(nullptr, *userData);
      return;
    }
    E::SetOwner(missile, owner, engine::Vector3::zero(), true);
  }
  if (spell) {
    // Registration waits until the exits above are passed, so an abandoned missile is never added
    // to the spell. The callback keeps a bare pointer, so the spell record has to outlive the
    // missile's flight.
    spell->AddMissile(missile);
    E::SetCompletedFunc(
        missile, [spell](GProjectile* proj, const std::any& data) { spell->OnMissileEnd(proj, data); }, *userData, true);
  }
  switch (static_cast<Type_MissileStyle>(row->MissileStyle)) {
    case Type_MissileStyle::Linear: break;
    case Type_MissileStyle::CatmullRom:
      E::SetFixedPath(missile, 0, 0.5f, GBattleConst::Get()->MissileCatmullRomPosY, 0.5f, ePathType::CatmullRom, 10,
                      true);
      break;
    // An unknown style is only logged; the missile still launches with the linear movement from
    // SetBaseData.
    default: GLog::LogWarning("Type_MissileStyle not support. {0}", row->MissileStyle); break;
  }
  // The launch comes last, when movement, owner, callback and path are all in place.
  E::OnShoted(missile);
}

void GSpellShotCtrl::FakeMissileShot(const std::string& resPath, const engine::Vector3& startPos,
                                     const engine::Vector3& lastTargetPos) {
  const DBC_Spell* row = GetTable();
  if (!row) return;
  // Decoys fill the gap between the missiles the row wants to show and the units really hit. With
  // MissileCount 1, FakeMissileCount 2 and one hit, n is 2; with three hits it is 0 and nothing is
  // added.
  const int32_t n = row->MissileCount + row->FakeMissileCount - m_SpellData->GetHitTargetCount();
  if (n < 1) return;
  const float a = GBattleConst::Get()->MissileFakeAngle;
  // Decoys fly the full attack range along the line to the last target, not just as far as that
  // target.
  const engine::Vector3 reach = (lastTargetPos - startPos).normalized() * row->AttackRange;
  if (reach == engine::Vector3::zero()) return;
  // The fan opens around the vertical axis in steps of a, starting on the negative side and
  // leaving out 0, where the real missile flies. For n = 2 it starts at -a, and the step to 0 is
  // pushed on, giving -a and a. For n = 3 it starts at -2a and gives -2a, -a and a, so an odd
  // count puts the extra decoy on the negative side.
  float angle = -(a * std::ceil(n * 0.5f));
  for (int32_t i = 0; i < n; ++i) {
    const engine::Vector3 target = startPos + engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * reach;
    ShotProjectile(resPath, startPos, target, std::nullopt);
    angle += a;
    if (angle == 0) angle += a;
  }
}

void GSpellShotCtrl::LineShot() {
  if (!m_SpellData) {
    GLog::LogWarning("GSpellShotCtrl.LineShot is SpellData null.");
    return;
  }
  const DBC_Spell* row = GetTable();
  if (!row) return;
  // Tested before the target list so that a missing fire message and a message without hits give
  // different warnings.
  if (!m_SpellData->GetFireInfo()) {
    GLog::LogWarning("LineShot fail. HitTargets is null. Spell[{0}]", row->ID);
    return;
  }
  const std::vector<uint64_t> ids = m_SpellData->GetHitTargets();
  if (ids.empty()) {
    GLog::LogWarning("LineShot fail. HitTargets is empty. Spell[{0}]", row->ID);
    return;
  }
  const float duration = GGameConst::ConvertTime(row->LineEffectDurationtime);
  GLineFxMgr* lines = GLineFxMgr::Get();
  std::vector<engine::GameObject*> points;
  switch (static_cast<Type_LineEffect>(row->LineEffectType)) {
    case Type_LineEffect::ListConnect:
      // One line runs through the chests of the hit units in list order. Units no longer found
      // drop out: of IDs 1, 2 and 3 with 2 gone, the points are those of 1 and 3.
      for (uint64_t id : ids)
        if (GUnit* unit = FindUnit(id)) points.push_back(unit->GetSocketObj(Type_Socket::Chest));
      lines->FxStart(row->LineEffect, points, duration);
      return;
    case Type_LineEffect::SelfConnect: {
      GUnit* caster = GetUnit();
      for (uint64_t id : ids) {
        GUnit* unit = FindUnit(id);
        if (!unit) continue;
        // The list is replaced on each pass, so every hit unit gets its own line of two points.
        // The first point is null when the caster is gone.
        points = {caster ? caster->GetSocketObj(static_cast<Type_Socket>(row->LineEffectpos)) : nullptr,
                  unit->GetSocketObj(Type_Socket::Chest)};
        lines->FxStart(row->LineEffect, points, duration);
      }
      return;
    }
    default: GLog::LogWarning("LineEffect not supprt type. {0}", row->LineEffectType); return;
  }
}

// The list is read only after the wait, so a Clear in the meantime leaves nothing to remove. The
// routine resumes on this object, which must still exist then.
engine::Routine GSpellShotCtrl::StopLineSpell(float time) {
  co_await engine::WaitForSeconds{time};
  for (const engine::Ref<GEffect>& effect : m_LineFx)
    if (GEffectMgr* effects = GEffectMgr::Get(); effects && effect) effects->LoopRemove(effect.Get(), 2.0f);
  m_LineFx.clear();
}
