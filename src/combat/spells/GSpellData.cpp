/*
 * Ties the course of one spell together: Create binds the record to an owner and a table row, the
 * cast and fire messages are kept in optional slots, and the target getters answer from the fire
 * slot. Shots and damage are handed to the two controllers. The end of the action and the end of
 * each missile arrive separately, and a missile's end asks the owner to check whether the record
 * can be released. Destroy must run before the record is created again, since Create does not
 * clear the messages, the missile list or the end flag.
 */
#include "combat/spells/GSpellData.h"

#include "combat/projectiles/GProjectile.h"
#include "combat/spells/GProjectileUserData.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellExtention.h"
#include "core/GLog.h"
#include "core/GUniqueKey.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell.h"
#include "presentation/effects/GEffectMgr.h"
#include "startup/GPathUtil.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {
// Keeps a message that names the record's spell; another spell's message is
// refused with a warning.
template <class Message>
bool KeepMessage(const DBC_Spell* row, const Message& message, std::optional<Message>& slot) {
  // A record without a row compares as spell 0. A second message of the same spell overwrites the
  // one kept before.
  const int32_t id = row ? row->ID : 0;
  if (message.SpellId != id) {
    GLog::LogWarning("spell id is not equal. {0}-{1}", id, message.SpellId);
    return false;
  }
  slot = message;
  return true;
}
}  // namespace

GSpellData::GSpellData() = default;

bool GSpellData::Create(GSpellCtrl* owner, int32_t spellId) {
  if (!owner) {
    GLog::LogWarning("GSpellData.Create owner is null");
    return false;
  }
  // The row is looked up before the owner is set, so a failed Create leaves the record free and it
  // can go back to the pool without Destroy.
  m_DbSpell = DBC_Spell::GetById(spellId);
  if (!m_DbSpell) {
    GLog::LogWarning("GSpellData.Create spell find fail. {0}", spellId);
    return false;
  }
  // Each use of a pooled record gets a new id, which tells two uses of the same object apart when
  // the pointer cannot.
  m_UniqueId = GUniqueKey::Get()->NewID();
  m_Owner = owner;
  m_DamageCtrl.Create(this);
  m_ShotCtrl.Create(this);
  return true;
}

void GSpellData::Destroy() {
  m_DamageCtrl.Clear();
  // Only the pointers are dropped; the projectiles themselves are not touched. A missile that ends
  // while the record is free is stopped by the IsSafe test in OnMissileEnd.
  m_MissileList.clear();
  m_ShotCtrl.Clear();
  m_MainTarget = nullptr;
  m_IsActionEnd = false;
  m_Owner = nullptr;
  m_DbSpell = nullptr;
  m_CastInfo.reset();
  m_FireInfo.reset();
}

bool GSpellData::RecvCast(const NDSpellCast& dataCast) { return KeepMessage(m_DbSpell, dataCast, m_CastInfo); }

bool GSpellData::RecvFire(const NDSpellFire& dataFire) { return KeepMessage(m_DbSpell, dataFire, m_FireInfo); }

void GSpellData::RecvDamageInfo(const NDDamage& data) { m_DamageCtrl.AddDamage(data); }

int32_t GSpellData::GetSpellID() const {
  if (!m_DbSpell) {
    GLog::LogWarning("GetSpellID m_DbSpell is null.");
    return 0;
  }
  return m_DbSpell->ID;
}

const DBC_Spell* GSpellData::GetSpellTable() const {
  if (!m_DbSpell) GLog::LogWarning("GetSpellTable m_DbSpell is null.");
  return m_DbSpell;
}

GUnit* GSpellData::GetUnit() const { return m_Owner ? m_Owner->GetUnit() : nullptr; }

// Gives the value for 0 when the record has no row.
Type_BattleControl GSpellData::GetBattleControl() const {
  return static_cast<Type_BattleControl>(m_DbSpell ? m_DbSpell->BattleControl : 0);
}

engine::Vector3 GSpellData::GetDestPos() const {
  if (!m_FireInfo) {
    GLog::LogWarning("GetDestPos m_FireInfo is null. {0}", m_DbSpell ? m_DbSpell->ID : 0);
    return engine::Vector3::zero();
  }
  return static_cast<engine::Vector3>(m_FireInfo->TargetPos);
}

// Returns a copy, so the caller's list stays valid after the record is destroyed.
std::vector<uint64_t> GSpellData::GetHitTargets() const {
  if (!m_FireInfo) {
    GLog::LogWarning("GetHitTargets m_FireInfo is null. {0}", m_DbSpell ? m_DbSpell->ID : 0);
    return {};
  }
  return m_FireInfo->HitTargets;
}

int32_t GSpellData::GetHitTargetCount() const {
  if (!m_FireInfo) {
    GLog::LogWarning("GetHitTargets m_FireInfo is null. {0}", m_DbSpell ? m_DbSpell->ID : 0);
    return 0;
  }
  return static_cast<int32_t>(m_FireInfo->HitTargets.size());
}

bool GSpellData::HasTarget() const {
  if (!m_FireInfo) {
    GLog::LogWarning("HasTarget m_FireInfo is null. {0}", m_DbSpell ? m_DbSpell->ID : 0);
    return false;
  }
  return !m_FireInfo->HitTargets.empty();
}

// Hit target order matters: the first entry is the main target. 0 stands for no target, and
// GetMainTargetObj relies on that to skip the lookup.
uint64_t GSpellData::GetMainTargetID() const {
  const int32_t id = m_DbSpell ? m_DbSpell->ID : 0;
  if (!m_FireInfo) {
    GLog::LogWarning("GetMainTargetID m_FireInfo is null. {0}", id);
    return 0;
  }
  if (m_FireInfo->HitTargets.empty()) {
    GLog::LogWarning("HitTargets is empty. {0}", id);
    return 0;
  }
  return m_FireInfo->HitTargets.front();
}

GUnit* GSpellData::GetMainTargetObj() {
  // The unit is looked up once and then reused until Destroy clears it. A failed lookup leaves the
  // reference empty, so the next call tries again.
  if (m_MainTarget) return m_MainTarget.Get();
  GObjectMgr* objects = GObjectMgr::Get();
  const uint64_t id = GetMainTargetID();
  GUnit* unit = (objects && id != 0) ? objects->Find<GUnit>(id) : nullptr;
  m_MainTarget = unit;
  return unit;
}

void GSpellData::ShotEnd() {
  // Set before the controllers are told, so whatever they do in ShotEnd already sees the action as
  // ended.
  m_IsActionEnd = true;
  m_ShotCtrl.ShotEnd();
  m_DamageCtrl.ShotEnd();
}

void GSpellData::Shot(int32_t shootEvent) { m_ShotCtrl.Shot(shootEvent); }

// The missile counts as in flight from here on and keeps IsFinish false until OnMissileEnd removes
// it.
void GSpellData::AddMissile(GProjectile* projectile) { m_MissileList.push_back(projectile); }

void GSpellData::OnMissileEnd(GProjectile* proj, const std::any& /*customData*/) {
  if (!IsSafe()) {
    GLog::LogWarning("OnMissileEnd Is SpellData not Safe.");
    return;
  }
  GUnit* unit = GetUnit();
  engine::Vector3 endPos = engine::Vector3::zero();
  if (proj) {
    if (engine::GameObject* go = proj->ResourceGo.Get()) endPos = go->transform()->position();
    // Must happen before CheckSpellFinish below, or the ended missile would still count as flying
    // and hold the record.
    std::erase(m_MissileList, proj);
  } else if (unit) {
    // No projectile was made, so the end effect plays at the caster's shoot socket instead.
    endPos = unit->GetSocketWorldPos(Type_Socket::ShootPosition);
  }
  if (m_DbSpell && !m_DbSpell->MissileEndEffect.empty()) {
    const engine::Vector3 forward = unit ? unit->GetForward() : engine::Vector3::forward();
    GEffectMgr::Get()->Play(GPathUtil::Get()->BuildEffectPath(m_DbSpell->MissileEndEffect), endPos,
                            engine::Quaternion::LookRotation(forward), engine::Vector3::one(), false);
  }
  // Keep this last: the owner may release the record here, which clears the members used above.
  m_Owner->CheckSpellFinish(this, SpellDataDestroyType::MissileComplete);
}

// Reads m_DbSpell unchecked, so callers test the row first. Null means that the phase has no
// animation column.
const std::string* GSpellData::AnimColumn(eSpellState state) const {
  switch (state) {
    case eSpellState::CastStart: return &m_DbSpell->CastingAniStart;
    case eSpellState::CastLoop: return &m_DbSpell->CastingAniLoop;
    case eSpellState::CastEnd: return &m_DbSpell->CastingAniEnd;
    case eSpellState::FireStart: return &m_DbSpell->FireAniStart;
    case eSpellState::FireLoop: return &m_DbSpell->FireAniLoop;
    case eSpellState::FireEnd: return &m_DbSpell->FireAniEnd;
    default: return nullptr;
  }
}

std::string GSpellData::GetAnimName(eSpellState state) const {
  if (!m_DbSpell) return "";
  const std::string* column = AnimColumn(state);
  // A phase without a column becomes the text "Undefined". With the column text "Skill01", a
  // monster whose AnimationName is "Wolf" gets "Wolf_Skill01".
  const std::string text = column ? *column : std::string("Undefined");
  GUnit* unit = GetUnit();
  const ObjectTypeId type = unit ? unit->GetObjectType() : ObjectTypeId::Object;
  switch (type) {
    case ObjectTypeId::Player: return "CH_" + ToString(unit->GetJob()) + "_" + text;
    case ObjectTypeId::Monster: {
      const auto* monster = dynamic_cast<const GMonster*>(unit);
      const DBC_Monster* row = monster ? monster->GetMonsterTable() : nullptr;
      return (row ? row->AnimationName : std::string()) + "_" + text;
    }
    default: return "Unsupport ObjectType " + ToString(type);
  }
}

// Tests the column rather than the built name, which is never empty once there is a row: an empty
// column still yields a prefix and an underscore.
bool GSpellData::HasAnimation(eSpellState state) const {
  if (!m_DbSpell) return false;
  const std::string* column = AnimColumn(state);
  return column && !column->empty();
}

// Without a unit the scale comes from the row alone, with no avatar bonus.
engine::Vector3 GSpellData::GetActiveSpellScale() const {
  GUnit* unit = GetUnit();
  return GSpellExtention::GetActiveSpellScale(m_DbSpell, unit && unit->IsAvatar());
}
