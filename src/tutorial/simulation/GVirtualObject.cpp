/*
 * Runs one unit of the simulated battle: a state machine picks a target, walks to it, casts and
 * rushes, while the stat tables, damage formula and immunity counters decide what a hit does.
 * Create must come first, because it stores the shared record and builds the aggro list and state
 * machine; after Destroy the record is gone and Update returns at once. Changes of Hp and Mp
 * gather in m_mapUpdateDatas until CollectUpdateData hands them to the client object. Movement is
 * carried out by that client object, whose position is read back, and other effects go out as
 * server records.
 */
#include "tutorial/simulation/GVirtualObject.h"

#include <algorithm>
#include <cmath>

#include "combat/spells/GSpellCtrl.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "masterdata/tables/DBC_Spell.h"
#include "tutorial/simulation/BoundingOBBBox.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/Minion.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellFactory.h"
#include "tutorial/simulation/TutorialUtility.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

using Tutorial::UnitModifierType;
using Tutorial::Spells::DamageAction;

namespace {

constexpr size_t Idx(Type_Ability stat) { return static_cast<size_t>(stat); }
bool InRange(Type_Ability stat) {
  return static_cast<int32_t>(stat) >= 0 && static_cast<int32_t>(stat) < GVirtualObject::kAbilityCount;
}
// Drops the height, so ranges and directions built on it are measured on the ground plane: units
// at heights 0 and 5 over the same spot are 0 apart.
engine::Vector3 Flat(const engine::Vector3& v) { return engine::Vector3(v.x, 0.0f, v.z); }
GPosition ToPosition(const engine::Vector3& v) { return GPosition(v.x, v.y, v.z); }
// Nearest integer, halves to the even one.
float RoundEven(float v) { return std::nearbyint(v); }

// The clipped end of a slide from `from` toward `to` over the navigation mesh.
engine::Vector3 ClipByNavMesh(const engine::Vector3& from, const engine::Vector3& to) {
  // Starting from `from` means that without a path finder the slide has no length and the unit
  // stays where it is.
  engine::Vector3 end = from;
  if (GNavPathFinder* nav = GNavPathFinder::Get()) nav->Raycast(from, to, end);
  return end;
}

// The refreshers of the derived abilities, each on one unit.
namespace UnitUpdateStatExtension {

float Total(GVirtualObject& u, Type_Ability s) { return u.GetTotalStatValue(s); }
void SetTotal(GVirtualObject& u, Type_Ability s) { u.SetAbility(s, Total(u, s)); }

// Derives an attack power and its random range from one primary stat. The square root of the
// squared stat is its absolute value; the bounds use about 0.707 and 1.225 times that, rounded
// before the percent and the flat total are applied. A stat of 100 with no modifiers gives 100, a
// minimum of 71 and a maximum of 122.
void UpdateAttackPower(GVirtualObject& u, Type_Ability ap, float stat, float& minAp, float& maxAp) {
  const float b = u.GetStatModValue(ap, UnitModifierType::Base);
  const float p = (u.GetStatModValue(ap, UnitModifierType::BasePct) + 100.0f) / 100.0f;
  const float t = u.GetStatModValue(ap, UnitModifierType::Total);
  u.SetAbility(ap, t + p * (b + std::sqrt(stat * stat)));
  minAp = t + p * RoundEven(b + std::sqrt(stat * stat * 0.5f));
  maxAp = t + p * RoundEven(b + std::sqrt(stat * stat * 1.5f));
}
void UpdatePhysicAP(GVirtualObject& u) {
  UpdateAttackPower(u, Type_Ability::PhysicAp, u.Strength(), u.PhysicMinAp, u.PhysicMaxAp);
}
void UpdateMagicAp(GVirtualObject& u) {
  UpdateAttackPower(u, Type_Ability::MagicAp, u.Intelligence(), u.MagicMinAp, u.MagicMaxAp);
}
// Stores a derived base and then its modified total. The update argument must stay false: true
// would call UpdateStat, which leads back here for the same stat and would recurse without end.
void UpdateFromBase(GVirtualObject& u, Type_Ability s, float base) {
  u.SetBaseStat(s, base, false);
  SetTotal(u, s);
}
void UpdatePhysicDp(GVirtualObject& u) { UpdateFromBase(u, Type_Ability::PhysicDp, u.Vitality() * 0.5f); }
void UpdateMagicDp(GVirtualObject& u) { UpdateFromBase(u, Type_Ability::MagicDp, u.Wisdom() * 0.5f); }
void UpdatePhysicAccuracy(GVirtualObject& u) {
  // Strength 100 and Concentration 50 give a base of 20 + 15 = 35 before modifiers.
  UpdateFromBase(u, Type_Ability::PhysicAccuracy, u.Strength() * 0.2f + u.Concentration() * 0.3f);
}
void UpdateMagicAccuracy(GVirtualObject& u) {
  UpdateFromBase(u, Type_Ability::MagicAccuracy, u.Intelligence() * 0.2f + u.Concentration() * 0.3f);
}
void UpdatePhysicAvo(GVirtualObject& u) {
  UpdateFromBase(u, Type_Ability::PhysicAvo, u.Vitality() * 0.3f + u.Concentration() * 0.7f);
}
void UpdateMagicAvo(GVirtualObject& u) {
  UpdateFromBase(u, Type_Ability::MagicAvo, u.Wisdom() * 0.3f + u.Concentration() * 0.7f);
}

}  // namespace UnitUpdateStatExtension

}  // namespace

GVirtualObject::GVirtualObject() { Auras.Init(this); }
GVirtualObject::~GVirtualObject() = default;

// --- life ---

bool GVirtualObject::Create(std::shared_ptr<GUnitData> record) {
  m_ObjectData = std::move(record);
  m_AggroCtrl = std::make_unique<GAggroCtrl>(this);
  // This copy is the position used while no usable client object is attached; see GetPos.
  if (m_ObjectData) m_Pos = engine::Vector3(m_ObjectData->X, m_ObjectData->Y, m_ObjectData->Z);
  InitState();
  // The counter ignores bits without a registered key, so a unit flag outside these thirteen would
  // not be set or sent. Registering a key again leaves its count alone.
  for (int32_t key : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096}) m_UnitFlag.AddKey(key);
  Auras.Init(this);
  return true;
}

void GVirtualObject::Destroy() {
  Auras.Destroy();
  m_UnitFlag.Clear();
  m_listSpellData.clear();
  m_DelayedSpell.clear();
  if (m_AggroCtrl) m_AggroCtrl->Destroy();
  // Releasing the record is what turns the unit off: Update, SetHp and SetMp test for it and
  // return.
  m_ObjectData.reset();
  ReadySpell.reset();
  CurrSpell.reset();
}

GObject* GVirtualObject::Unit() const { return m_ClientUnit.Get(); }
void GVirtualObject::SetUnit(GObject* unit) { m_ClientUnit.Reset(unit); }

void GVirtualObject::Update(int32_t elapsedMs) {
  if (!m_ObjectData) return;
  // The rush clock runs down before the state update, so OnRush already sees this step's time and
  // can end the rush in the same step.
  if (State() == eState::Rush) m_RushTimeLeftMs -= elapsedMs;
  if (m_StateCtrl) m_StateCtrl->UpdateState();
  // The state update can remove this unit from the world through OnRemove_Begin, so the record is
  // tested again before the rest of the step uses it.
  if (!m_ObjectData) return;
  if (m_AggroCtrl) m_AggroCtrl->Update();
  m_RegenMPTime += elapsedMs;
  if (m_RegenMPTime > kRegenMpMillis) {
    // Subtracting the interval instead of zeroing the clock carries the surplus over, so uneven
    // steps do not slow the regeneration. One call adds at most 1 Mp, however long the step was.
    m_RegenMPTime -= kRegenMpMillis;
    SetMp(std::min(m_ObjectData->MpMax, Mp() + 1));
  }
  if (CurrSpell) {
    if (CurrSpell->IsFinished()) {
      CurrSpell.reset();
    } else {
      std::shared_ptr<Tutorial::Spells::Spell> spell = CurrSpell;  // it may finish and leave during its update
      spell->Update(elapsedMs);
    }
  }
  UpdateDelayedSpell(elapsedMs);
  Auras.Update(elapsedMs);
  // Minions are units of the world, stepped by it once per step.
}

void GVirtualObject::RaiseEvent(const std::string& name, GVirtualObject* unit) {
  if (!CallBackFunc.empty()) CallBackFunc(name, ObjectArray{unit});
}

// --- properties ---

void GVirtualObject::SetHp(int32_t v) {
  // The value is stored as given, so callers keep it within 0 and HpMax themselves.
  if (!m_ObjectData) return;
  m_ObjectData->Hp = v;
  RaiseEvent("OnChangeHPEvent", this);
  // The event callback may release the record or set Hp again. Hence the second test, and hence
  // the current Hp is queued rather than `v`.
  if (m_ObjectData) m_mapUpdateDatas["Hp"] = GBagValue(m_ObjectData->Hp);
}

void GVirtualObject::SetMp(int32_t v) {
  if (!m_ObjectData) return;
  m_ObjectData->Mp = v;
  m_mapUpdateDatas["Mp"] = GBagValue(m_ObjectData->Mp);
}

// Hands the changes gathered since the last call to the client object. They are keyed by property
// name, so several Hp changes between two calls arrive as one, with the latest value. The result
// tells whether something was pending, not whether a client object received it.
bool GVirtualObject::CollectUpdateData() {
  if (m_mapUpdateDatas.empty()) return false;
  if (GObjectMgr::IsSafe()) {
    if (GObject* client = GObjectMgr::Get()->Find(GetObjectID())) {
      client->NotifyChangeProperty(m_mapUpdateDatas);
      if (m_ObjectData) client->UpdateData(m_ObjectData);
    }
  }
  // Cleared even when no client object was found; such changes are not kept for a later one.
  m_mapUpdateDatas.clear();
  return true;
}

void GVirtualObject::SetFormulaConstants(const DBC_FormulaConstants& c) {
  AggroConstant = c.AggroConstant;
  AccuracyMin = c.AccuracyMin;
  AccuracyMax = c.AccuracyMax;
  AccuracyBasic = c.AccuracyBasic;
  AvoMin = c.AvoMin;
  AccuracyConstant = c.AccuracyConstant;
  CriticalMax = c.CriticalMax;
  CriticalDamageMax = c.CriticalDamageMax;
  SoulDamageMax = c.SoulDamageMax;
  ProtectConstant = c.ProtectConstant;
  DamageConstant = c.DamageConstant;
}

// --- stats ---

float GVirtualObject::GetAbility(Type_Ability stat) const { return InRange(stat) ? m_CalcResultStat[Idx(stat)] : 0.0f; }
void GVirtualObject::SetAbility(Type_Ability stat, float value) {
  if (InRange(stat)) m_CalcResultStat[Idx(stat)] = value;
}
float GVirtualObject::GetBaseStat(Type_Ability stat) const { return InRange(stat) ? m_BaseStat[Idx(stat)] : 0.0f; }
void GVirtualObject::SetBaseStat(Type_Ability stat, float value, bool update) {
  if (!InRange(stat)) return;
  m_BaseStat[Idx(stat)] = value;
  if (update) UpdateStat(stat);
}
float GVirtualObject::GetStatModValue(Type_Ability stat, UnitModifierType type) const {
  const auto t = static_cast<size_t>(type);
  // The type is converted to an unsigned index, so a negative one becomes huge and fails the same
  // `t < 4` test as one that is too large.
  return InRange(stat) && t < 4 ? m_AuraModifier[t][Idx(stat)] : 0.0f;
}

// Adds a modifier, or takes it back when `apply` is false, then recalculates what depends on the
// stat. Nothing remembers single modifiers, so an effect that ends must pass the same stat, type
// and value it was applied with.
void GVirtualObject::ApplyStatModifier(Type_Ability stat, UnitModifierType type, float value, bool apply) {
  const auto t = static_cast<int32_t>(type);
  if (InRange(stat) && t >= 0 && t < 4) m_AuraModifier[t][Idx(stat)] += apply ? value : -value;
  UpdateStat(stat);
}

// Combines base and modifiers in a fixed order: flat base, base percent, flat total, total
// percent. With base 100 and modifiers 20, 50, 10 and 10 this is ((100 + 20) * 1.5 + 10) * 1.1 =
// 209. The percents are offsets from 100, so no modifier means a factor of 1.
float GVirtualObject::GetTotalStatValue(Type_Ability stat) const {
  if (!InRange(stat)) return 0.0f;
  const auto m = [&](UnitModifierType t) { return m_AuraModifier[static_cast<size_t>(t)][Idx(stat)]; };
  return ((m_BaseStat[Idx(stat)] + m(UnitModifierType::Base)) * ((m(UnitModifierType::BasePct) + 100.0f) / 100.0f) +
          m(UnitModifierType::Total)) *
         ((m(UnitModifierType::TotalPct) + 100.0f) / 100.0f);
}

void GVirtualObject::UpdateStrength() {
  // The primary stat is stored before the values derived from it are refreshed; the other primary
  // stats below follow the same order.
  SetAbility(Type_Ability::Strength, GetTotalStatValue(Type_Ability::Strength));
  UnitUpdateStatExtension::UpdatePhysicAP(*this);
  UnitUpdateStatExtension::UpdatePhysicAccuracy(*this);
}
void GVirtualObject::UpdateIntelligence() {
  SetAbility(Type_Ability::Intelligence, GetTotalStatValue(Type_Ability::Intelligence));
  UnitUpdateStatExtension::UpdateMagicAp(*this);
  UnitUpdateStatExtension::UpdateMagicAccuracy(*this);
}
void GVirtualObject::UpdateVitality() {
  SetAbility(Type_Ability::Vitality, GetTotalStatValue(Type_Ability::Vitality));
  UnitUpdateStatExtension::UpdatePhysicDp(*this);
  UnitUpdateStatExtension::UpdatePhysicAvo(*this);
}
void GVirtualObject::UpdateWisdom() {
  SetAbility(Type_Ability::Wisdom, GetTotalStatValue(Type_Ability::Wisdom));
  UnitUpdateStatExtension::UpdateMagicAvo(*this);
  UnitUpdateStatExtension::UpdateMagicDp(*this);
}
// Concentration feeds both accuracies and both avoidances, so a change here refreshes four derived
// values, while the other primary stats refresh two.
void GVirtualObject::UpdateConcentration() {
  SetAbility(Type_Ability::Concentration, GetTotalStatValue(Type_Ability::Concentration));
  UnitUpdateStatExtension::UpdatePhysicAccuracy(*this);
  UnitUpdateStatExtension::UpdateMagicAccuracy(*this);
  UnitUpdateStatExtension::UpdatePhysicAvo(*this);
  UnitUpdateStatExtension::UpdateMagicAvo(*this);
}
void GVirtualObject::UpdateMaxHealth() {
  // The total is cut to a whole number. A lower maximum pulls Hp down with it, but a higher one
  // does not heal, and Hp is written just when it exceeds the maximum so that no needless change
  // event is raised.
  SetHpMax(static_cast<int32_t>(GetTotalStatValue(Type_Ability::HPMax)));
  if (Hp() > HpMax()) SetHp(HpMax());
}
void GVirtualObject::UpdateResist() {
  for (Type_Ability s : {Type_Ability::ResistFire, Type_Ability::ResistWater, Type_Ability::ResistTree,
                         Type_Ability::ResistHoly, Type_Ability::ResistDark})
    UnitUpdateStatExtension::SetTotal(*this, s);
}
void GVirtualObject::UpdateAmplify() {
  for (Type_Ability s : {Type_Ability::AmplifyFire, Type_Ability::AmplifyWater, Type_Ability::AmplifyTree,
                         Type_Ability::AmplifyHoly, Type_Ability::AmplifyDark})
    UnitUpdateStatExtension::SetTotal(*this, s);
}

// Picks the refresh for a changed stat. A primary stat also refreshes its derived values, while a
// derived stat recalculates itself from the primaries before its own modifiers are added. Stats
// with no case and outside the range at the end are left as they are.
void GVirtualObject::UpdateStat(Type_Ability stat) {
  using namespace UnitUpdateStatExtension;
  switch (stat) {
    case Type_Ability::Strength: UpdateStrength(); return;
    case Type_Ability::Intelligence: UpdateIntelligence(); return;
    case Type_Ability::Vitality: UpdateVitality(); return;
    case Type_Ability::Wisdom: UpdateWisdom(); return;
    case Type_Ability::Concentration: UpdateConcentration(); return;
    case Type_Ability::HPMax: UpdateMaxHealth(); return;
    case Type_Ability::RegenMp: UpdateRegenMp(); return;
    case Type_Ability::PhysicAp: UpdatePhysicAP(*this); return;
    case Type_Ability::MagicAp: UpdateMagicAp(*this); return;
    case Type_Ability::PhysicDp: UpdatePhysicDp(*this); return;
    case Type_Ability::MagicDp: UpdateMagicDp(*this); return;
    case Type_Ability::PhysicAccuracy: UpdatePhysicAccuracy(*this); return;
    case Type_Ability::MagicAccuracy: UpdateMagicAccuracy(*this); return;
    case Type_Ability::PhysicAvo: UpdatePhysicAvo(*this); return;
    case Type_Ability::MagicAvo: UpdateMagicAvo(*this); return;
    case Type_Ability::PhysicCriticalRate: SetTotal(*this, Type_Ability::PhysicCritical); return;
    case Type_Ability::MagicCriticalRate: SetTotal(*this, Type_Ability::MagicCritical); return;
    default: break;
  }
  const auto v = static_cast<int32_t>(stat);
  // SoulAp to StealHP: the ability is the total of the same stat.
  if (v >= static_cast<int32_t>(Type_Ability::SoulAp) && v <= static_cast<int32_t>(Type_Ability::StealHP)) {
    SetTotal(*this, stat);
  }
}

// --- geometry ---

engine::Vector3 GVirtualObject::GetPos() const {
  // The client object carries out the movement, so its position wins as long as it is not being
  // destroyed.
  if (GObject* client = m_ClientUnit.Get(); client && !client->IsDestroying()) return client->GetPos();
  return m_Pos;
}
engine::Vector3 GVirtualObject::GetPos2D() const { return Flat(GetPos()); }
engine::Vector3 GVirtualObject::GetForward() const {
  if (GObject* client = m_ClientUnit.Get()) return client->GetForward();
  return engine::Vector3::forward();
}
void GVirtualObject::SetForward(const engine::Vector3& direction) {
  // A direction shorter than about 0.00001 is ignored, because no rotation can be derived from a
  // zero vector.
  if (GObject* client = m_ClientUnit.Get(); client && direction.sqrMagnitude() > 1e-10f)
    client->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
}
engine::Vector3 GVirtualObject::GetPointInFront(float distance) const { return GetPos2D() + GetForward() * distance; }
bool GVirtualObject::IsInFront(const GVirtualObject* target) const {
  if (!target) return false;
  const engine::Vector3 dir = (target->GetPos2D() - GetPos2D()).normalized();
  // A positive dot product means less than 90 degrees to either side of the facing direction;
  // exactly sideways does not count as in front.
  return engine::Vector3::Dot(GetForward(), dir) > 0.0f;
}
float GVirtualObject::CalcDistance(const GVirtualObject* target) const {
  return target ? engine::Vector3::Distance(GetPos2D(), target->GetPos2D()) : 0.0f;
}
float GVirtualObject::CalcDistance(const engine::Vector3& position) const {
  return std::max(0.0f, engine::Vector3::Distance(GetPos2D(), Flat(position)));
}
float GVirtualObject::GetAttackRange(const GVirtualObject* target) const {
  return target ? CombatReach + BodyRadius + target->BodyRadius : 0.0f;
}
bool GVirtualObject::IsAttackableRange(const GVirtualObject* target) const {
  // The extra 0.5 gives some slack, so a unit that stopped right at the attack range still counts
  // as in reach. With a reach of 2 and radii of 0.5 and 1 the range is 3.5 and a distance below 4
  // passes. A null target gives 0 < 0.5 and passes too, so callers test the target first.
  return CalcDistance(target) < GetAttackRange(target) + 0.5f;
}
std::vector<GVirtualObject*> GVirtualObject::GetAlliedPlayerInRadius(float radius) {
  // The last argument selects the side: false asks for allies, true for hostile units. Without a
  // world the result is empty.
  return GVirtualWorld::IsSafe() ? GVirtualWorld::Get()->FindObjectInRadius(this, radius, false)
                                 : std::vector<GVirtualObject*>{};
}
std::vector<GVirtualObject*> GVirtualObject::GetHostileUnitInRadius(float radius) {
  return GVirtualWorld::IsSafe() ? GVirtualWorld::Get()->FindObjectInRadius(this, radius, true)
                                 : std::vector<GVirtualObject*>{};
}
std::vector<GVirtualObject*> GVirtualObject::GetHostileUnitInOBB(const Util::BoundingOBBBox& box) {
  return GVirtualWorld::IsSafe() ? GVirtualWorld::Get()->FindObjectInOBB(this, box, true)
                                 : std::vector<GVirtualObject*>{};
}

// --- damage ---

int32_t GVirtualObject::SpellDamage(GVirtualObject* victim, const DBC_Spell* row, int32_t divide, HitFlags flags) {
  // Splits one spell's damage and aggro into `divide` equal parts, for instance thirds with 3. A
  // divisor of 0 would make the divisions below invalid, so it yields no damage and sends nothing.
  if (!victim || !row || divide == 0) return 0;
  const auto d = static_cast<float>(divide);
  return SpellDamage(victim, row->ID, row->Dmg01 / d, row->Dmg02 / d, static_cast<Type_School>(row->School),
                     row->SchoolValue, row->IsPhysicDamage, row->AggroValue / divide, flags);
}

int32_t GVirtualObject::SpellDamage(GVirtualObject* victim, const DBC_Spell* row, float percent, HitFlags flags) {
  if (!victim || !row) return 0;
  // The percent is a plain factor here: 0.5 halves both damage values and the aggro, and 1 leaves
  // them unchanged.
  return SpellDamage(victim, row->ID, row->Dmg01 * percent, row->Dmg02 * percent,
                     static_cast<Type_School>(row->School), row->SchoolValue, row->IsPhysicDamage,
                     static_cast<int32_t>(static_cast<float>(row->AggroValue) * percent), flags);
}

int32_t GVirtualObject::SpellDamage(GVirtualObject* victim, int32_t spellId, float dmg1, float dmg2,
                                    Type_School school, float schoolValue, bool physical, int32_t aggro,
                                    HitFlags flags) {
  // The row adds its own traits to the caller's flags. An unknown spell id is no error: the
  // caller's flags stand and the damage is still calculated from the arguments.
  if (const DBC_Spell* row = DBC_Spell::GetById(spellId)) {
    if (row->NormalAttack) flags |= HitFlags::NormalAttack;
    flags |= row->Melee ? HitFlags::Melee : HitFlags::Ranged;
    if (row->AreaDamage) flags |= HitFlags::AreaHit;
    if (row->IsPhysicDamage) flags |= HitFlags::Physic;
  }
  // The calculation adds Critical to `flags` by reference, so it has to be a statement of its own
  // before the flags are passed on by value. Folded into the call below, the argument order could
  // lose the critical mark.
  const int32_t amount = physical ? CalcPhysicDamage(victim, dmg1, dmg2, school, schoolValue, flags)
                                  : CalcMagicDamage(victim, dmg1, dmg2, school, schoolValue, flags);
  return SpellDamage(victim, spellId, amount, school, aggro, flags);
}

int32_t GVirtualObject::CalcPhysicDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school,
                                         float schoolValue, HitFlags& flags) {
  return CalcDamage(victim, dmg1, dmg2, school, schoolValue, flags, true);
}
int32_t GVirtualObject::CalcMagicDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school,
                                        float schoolValue, HitFlags& flags) {
  return CalcDamage(victim, dmg1, dmg2, school, schoolValue, flags, false);
}

bool GVirtualObject::ChancePhysicCritical() const {
  const float crit = m_ObjectData ? m_ObjectData->PhysicCritical : 0.0f;
  // The chance is a fraction with a floor of 2 percent. A critical value of 200 with CriticalMax
  // 50 gives 200 * 50 / 1000 + 2 = 12 percent, passed as 0.12.
  return Tutorial::Utility::Chance((crit * CriticalMax / 1000.0f + 2.0f) / 100.0f);
}
bool GVirtualObject::ChanceMagicCritical() const {
  const float crit = m_ObjectData ? m_ObjectData->MagicCritical : 0.0f;
  return Tutorial::Utility::Chance((crit * CriticalMax / 1000.0f + 2.0f) / 100.0f);
}

// Works out a hit before immunity and remaining Hp are considered. The base damage is split into a
// soul part and a remainder, each is reduced by its own defence rate of the victim, and both are
// scaled by the school rate. The attack power range comes from the calculated members, while the
// soul, critical and level values come from the unit record.
int32_t GVirtualObject::CalcDamage(GVirtualObject* victim, float dmg1, float dmg2, Type_School school,
                                   float schoolValue, HitFlags& flags, bool physical) {
  if (!victim || !m_ObjectData || !victim->m_ObjectData) return 0;
  const GUnitData& a = *m_ObjectData;
  const bool critical = physical ? ChancePhysicCritical() : ChanceMagicCritical();
  const float minAp = physical ? PhysicMinAp : MagicMinAp;
  const float maxAp = physical ? PhysicMaxAp : MagicMaxAp;
  float ap = 0;
  // A critical hit takes the top of the attack power range instead of a random value, and it is
  // also multiplied further down, so it gains twice.
  if (critical) {
    flags |= HitFlags::Critical;
    ap = maxAp;
  } else {
    ap = Tutorial::Utility::Random(minAp, maxAp);
  }
  // The second damage value is a coefficient in tenths and the first a flat bonus: attack power
  // 200 with 15 and 50 gives 200 * 15 / 10 + 50 = 350.
  const float base = ap * dmg2 / 10.0f + dmg1;
  const float soulPart = base * (a.SoulAp * SoulDamageMax / 1000.0f);
  // The soul share moves out of the base damage, and SoulAp is added on top of it. With base 350,
  // SoulAp 100 and SoulDamageMax 1 the share is 35, so the soul part is 135 and the remainder 315.
  float soul = a.SoulAp + soulPart;
  float phys = base - soulPart;
  if (critical) {
    // Here k is the extra damage in percent: a critical damage value of 200 gives 30, so both
    // parts grow by 30 percent.
    const float k = (physical ? a.PhysicCriticalDamage : a.MagicCriticalDamage) / 200.0f * 30.0f;
    soul = soul + soul * k / 100.0f;
    phys = phys + phys * k / 100.0f;
  }
  const float rate = physical ? victim->PhysicDefenseRate(a.Level) : victim->MagicDefenseRate(a.Level);
  const float soulRate = victim->SoulDefenseRate(a.Level);
  const float schoolRate = CalcSchoolPowerRate(victim, school, schoolValue);
  float physFinal = phys * (1.0f - rate) * schoolRate;
  const float percent = physical ? PhysicDamagePercent : MagicDamagePercent;
  if (percent != 0.0f) physFinal = physFinal * (percent + 100.0f) / 100.0f;
  float soulFinal = schoolRate * (soul * (1.0f - soulRate));
  if (SoulDamagePercent != 0.0f) soulFinal = soulFinal * (SoulDamagePercent + 100.0f) / 100.0f;
  // Rounding is done once, on the sum. Continuing with 315 and 135, no critical, both defence
  // rates 0.2 and a school rate of 1: 252 + 108 = 360.
  return static_cast<int32_t>(std::nearbyint(physFinal + soulFinal));
}

namespace {
// Turns a defence value into the share of damage it absorbs, at most 0.7. Defence 100 with protect
// 300, constant 10 and attacker level 50 gives 200 / (300 + 200 + 500) = 0.2. With positive
// constants a higher attacker level lowers the share. A zero divisor returns 0 instead of
// dividing.
float DefenceRate(float dp, float protect, float damageConstant, int32_t level) {
  const float div = protect + 2.0f * dp + static_cast<float>(level) * damageConstant;
  if (div == 0.0f) return 0.0f;
  return std::clamp(2.0f * dp / div, 0.0f, 0.7f);
}
}  // namespace

float GVirtualObject::PhysicDefenseRate(int32_t attackerLevel) const {
  // Both constants belong to the defending unit, whereas the level is the attacker's.
  return DefenceRate(m_ObjectData ? m_ObjectData->PhysicDp : 0.0f, ProtectConstant, DamageConstant, attackerLevel);
}
float GVirtualObject::MagicDefenseRate(int32_t attackerLevel) const {
  return DefenceRate(m_ObjectData ? m_ObjectData->MagicDp : 0.0f, ProtectConstant, DamageConstant, attackerLevel);
}
float GVirtualObject::SoulDefenseRate(int32_t attackerLevel) const {
  return DefenceRate(m_ObjectData ? m_ObjectData->SoulDp : 0.0f, ProtectConstant, DamageConstant, attackerLevel);
}

bool GVirtualObject::IsAgainstSchool(Type_School attack, Type_School victim) {
  // Fire, Water and Tree oppose each other in both directions, and so do Holy and Dark. A school
  // does not oppose itself.
  switch (attack) {
    case Type_School::Fire: return victim == Type_School::Water || victim == Type_School::Tree;
    case Type_School::Water: return victim == Type_School::Fire || victim == Type_School::Tree;
    case Type_School::Tree: return victim == Type_School::Fire || victim == Type_School::Water;
    case Type_School::Holy: return victim == Type_School::Dark;
    case Type_School::Dark: return victim == Type_School::Holy;
    default: return false;
  }
}

float GVirtualObject::CalcSchoolPowerRate(const GVirtualObject* victim, Type_School school, float schoolValue) const {
  const float amp = GetAmplify(school);
  // Against an opposed school the amplification counts double and resistance is left out: amplify
  // 10 with school value 20 gives (30 * 2 + 100) / 100 = 1.6. Otherwise the same values with
  // resist 25 give (30 + 100 - 20) / 100 = 1.1.
  if (victim && IsAgainstSchool(school, victim->DmgSchool())) return ((amp + schoolValue) * 2.0f + 100.0f) / 100.0f;
  // The attacker's own resistance, as the formula has it.
  return (amp + schoolValue + 100.0f + GetResist(school) * -0.8f) / 100.0f;
}

float GVirtualObject::GetAmplify(Type_School school) const {
  if (!m_ObjectData) return 0.0f;
  switch (school) {
    case Type_School::Fire: return m_ObjectData->AmplifyFire;
    case Type_School::Water: return m_ObjectData->AmplifyWater;
    case Type_School::Tree: return m_ObjectData->AmplifyTree;
    case Type_School::Holy: return m_ObjectData->AmplifyHoly;
    case Type_School::Dark: return m_ObjectData->AmplifyDark;
    default: return 0.0f;
  }
}
float GVirtualObject::GetResist(Type_School school) const {
  if (!m_ObjectData) return 0.0f;
  switch (school) {
    case Type_School::Fire: return m_ObjectData->ResistFire;
    case Type_School::Water: return m_ObjectData->ResistWater;
    case Type_School::Tree: return m_ObjectData->ResistTree;
    case Type_School::Holy: return m_ObjectData->ResistHoly;
    case Type_School::Dark: return m_ObjectData->ResistDark;
    default: return 0.0f;
  }
}

// Immunity is counted, so two overlapping effects keep it until both have ended. The counter has
// to be balanced: one DecSchoolImmune for one IncSchoolImmune. A school outside the table,
// negative ones included, is ignored.
void GVirtualObject::IncSchoolImmune(Type_School school) {
  const auto i = static_cast<size_t>(school);
  if (i < m_SchoolImmune.size()) ++m_SchoolImmune[i];
}
void GVirtualObject::DecSchoolImmune(Type_School school) {
  const auto i = static_cast<size_t>(school);
  if (i < m_SchoolImmune.size()) --m_SchoolImmune[i];
}
bool GVirtualObject::IsSchoolImmune(Type_School school) const {
  const auto i = static_cast<size_t>(school);
  return i < m_SchoolImmune.size() && m_SchoolImmune[i] > 0;
}

int32_t GVirtualObject::SpellDamage(GVirtualObject* victim, int32_t spellId, int32_t damage, Type_School school,
                                    int32_t aggro, HitFlags flags) {
  // Applies a finished damage amount. Without a victim the hit is still reported to the client,
  // with target 0, but counts as no damage.
  if (!victim) {
    SendDamagePacket(damage, spellId, flags, nullptr);
    return 0;
  }
  // A dead victim ends the hit without a report, unlike a miss or an immunity below, which are
  // reported with 0 damage.
  if (victim->IsDead()) return 0;
  DamageAction action;
  action.Attacker = this;
  action.Victim = victim;
  action.Damage = damage;
  action.School = school;
  action.SpellFullId = spellId;
  action.Aggro = aggro;
  action.Flags = flags;
  if (gflags::HasAny(flags, HitFlags::Miss)) {
    SendDamagePacket(0, spellId, flags, victim);
    return 0;
  }
  if (victim->IsImmuned || victim->IsSchoolImmune(school)) {
    SendDamagePacket(0, spellId, flags | HitFlags::Immunity, victim);
    return 0;
  }
  // The comparison is strict: with 100 Hp, damage of 99 leaves 1 and damage of 100 is lethal. A
  // boss is held at 1 Hp instead of dying.
  if (victim->Hp() > damage) {
    victim->SetHp(victim->Hp() - damage);
  } else if (victim->IsBoss()) {
    victim->SetHp(1);
  } else if (victim->Die()) {
    flags |= HitFlags::Killed;
  }
  // Copied again because Killed may have been added since the action was filled in.
  action.Flags = flags;
  // Called after Hp has changed, so the damage event callbacks see the new value.
  victim->OnDamage(this, action);
  SendDamagePacket(damage, spellId, flags, victim);
  // This is the amount of the hit, not the Hp lost: 50 damage on a victim with 30 Hp returns 50,
  // and the aggro grows by 50 as well.
  return damage;
}

void GVirtualObject::OnDamage(GVirtualObject* attacker, const DamageAction& action) {
  // The attacker enters the victim's aggro list by the damage dealt, which is how a unit attacked
  // for the first time gets a target to answer.
  if (m_AggroCtrl && attacker) m_AggroCtrl->Add(attacker->GetObjectID(), static_cast<float>(action.Damage));
  RaiseEvent("OnDamageEvent", this);
  if (attacker) attacker->RaiseEvent("OnAttackEvent", attacker);
}

void GVirtualObject::SendDamagePacket(int32_t damage, int32_t spellId, HitFlags flags, GVirtualObject* victim) {
  NDDamage record;
  record.Attacker = GetObjectID();
  record.Damage = static_cast<float>(damage);
  record.HitFlags = flags;
  record.SpellId = spellId;
  record.Target = victim ? victim->GetObjectID() : 0;
  // The record goes straight to the spell controller of the attacker's client unit, not through
  // the simulated server. If that unit or its controller is missing, the report is dropped while
  // the damage stands.
  if (!GObjectMgr::IsSafe()) return;
  if (GUnit* unit = GObjectMgr::Get()->Find<GUnit>(GetObjectID()); unit && unit->GetSpellCtrl())
    unit->GetSpellCtrl()->AddDamageInfo(record);
}

void GVirtualObject::Heal(GVirtualObject* healer, int32_t spellId, int32_t amount) {
  // Hp is capped after the addition, but the record below carries the full amount: 90 of 100 Hp
  // healed by 30 ends at 100 and reports 30.
  SetHp(Hp() + amount);
  if (Hp() > HpMax()) SetHp(HpMax());
  NDHeal record;
  record.Attacker = healer ? healer->GetObjectID() : 0;
  record.Heal = amount;
  record.Victim = GetObjectID();
  record.SpellId = spellId;
  GVirtualServer::Send(OperationCode::SPELL_HEAL, record);
}

namespace {
// Fills the fields that the two knock records share. The push leads away from the attacker on the
// ground plane and is cut short by the navigation mesh: attacker at x 0, unit at x 3, distance 2
// gives x 5 on open ground. Without an attacker the direction is zero and the unit stays in place.
template <class Record>
Record KnockRecord(GVirtualObject& unit, GVirtualObject* attacker, float speed, float distance) {
  const engine::Vector3 pos = unit.GetPos();
  const engine::Vector3 from = attacker ? attacker->GetPos() : pos;
  const engine::Vector3 dir = Flat(pos - from).normalized();
  Record record;
  record.CurrPos = ToPosition(pos);
  record.DestPos = ToPosition(ClipByNavMesh(pos, pos + dir * distance));
  record.MoveSpeed = speed;
  record.ObjectId = unit.GetObjectID();
  record.Attacker = attacker ? attacker->GetObjectID() : 0;
  return record;
}
}  // namespace

void GVirtualObject::KnockBack(GVirtualObject* attacker, int32_t speed, float distance) {
  if (IsDead()) return;
  GVirtualServer::Send(OperationCode::UNIT_KNOCKBACK,
                       KnockRecord<NDKnockBack>(*this, attacker, static_cast<float>(speed), distance));
}

void GVirtualObject::KnockDown(GVirtualObject* attacker, float speed, float distance, int32_t /*time*/) {
  if (IsDead()) return;
  GVirtualServer::Send(OperationCode::UNIT_KNOCKDOWN, KnockRecord<NDKnockDown>(*this, attacker, speed, distance));
}

void GVirtualObject::AddUnitFlag(UnitFlags flags) {
  // A record is sent when the mask changes, not when another holder joins. It carries the whole
  // mask, so the receiver need not track single flags.
  if (!m_UnitFlag.Add(static_cast<int32_t>(flags))) return;
  NDUnitFlags record;
  record.ObjectId = GetObjectID();
  record.Flags = static_cast<UnitFlags>(m_UnitFlag.GetValue());
  GVirtualServer::Send(OperationCode::UNIT_FLAGS, record);
}

void GVirtualObject::RemoveUnitFlag(UnitFlags flags) {
  // While another holder still keeps the flag nothing changes, and nothing is sent.
  if (!m_UnitFlag.Remove(static_cast<int32_t>(flags))) return;
  NDUnitFlags record;
  record.ObjectId = GetObjectID();
  record.Flags = static_cast<UnitFlags>(m_UnitFlag.GetValue());
  GVirtualServer::Send(OperationCode::UNIT_FLAGS, record);
}

bool GVirtualObject::Die() {
  // Hp goes to 0 first, so IsDead is true from here on, whenever the state machine enters Dead.
  // SpellDamage marks the hit as Killed on a true result.
  SetHp(0);
  SetNextState(eState::Dead, true);
  SetDeleyTime(3.0f);
  return true;
}

bool GVirtualObject::IsDead() const {
  if (Hp() == 0) return true;
  // The states are tested as well as Hp because healing can raise the Hp of a corpse, which must
  // not make it count as alive.
  const eState s = State();
  return s == eState::Dead || s == eState::RemoveWait;
}

// --- behaviour ---

void GVirtualObject::InitState() {
  // Builds a new state machine whose transitions are put to CheckCondition. The callbacks capture
  // a raw `this`, which is fine as long as the machine stays owned by this unit.
  m_StateCtrl = std::make_unique<StateCtrl>(GStateOwner(), [this](StateCtrl& ctrl, eState cur, eState next) {
    return CheckCondition(ctrl, cur, next);
  });
  StateCtrl& c = *m_StateCtrl;
  // Wraps a member function as a state callback. The call goes through a member pointer, so a
  // virtual override is reached: a boss runs its own OnDead_Begin.
  auto step = [this](void (GVirtualObject::*f)()) -> StateCtrl::OnStateFunc {
    return [this, f](StateCtrl&) { (this->*f)(); };
  };
  // Update, begin, end.
  c.AddState(eState::Idle, step(&GVirtualObject::OnIdle), nullptr, nullptr);
  // States with just a begin callback act once on entry and then wait for something else to move
  // them on, here the arrival of the client object.
  c.AddState(eState::MoveToPosition, nullptr, step(&GVirtualObject::OnMoveToPosition_Begin), nullptr);
  c.AddState(eState::MoveToTarget, step(&GVirtualObject::OnMoveToTarget), step(&GVirtualObject::OnMoveToTarget_Begin),
             nullptr);
  c.AddState(eState::Attack, nullptr, step(&GVirtualObject::OnAttack_Begin), nullptr);
  c.AddState(eState::SpellCast, step(&GVirtualObject::OnSpellCast), nullptr, nullptr);
  c.AddState(eState::Stop, nullptr, step(&GVirtualObject::OnStop_Begin), nullptr);
  c.AddState(eState::Rush, step(&GVirtualObject::OnRush), step(&GVirtualObject::OnRush_Begin), nullptr);
  c.AddState(eState::RushCast, nullptr, step(&GVirtualObject::OnRushCast_Begin), nullptr);
  c.AddState(eState::Dead, nullptr, step(&GVirtualObject::OnDead_Begin), nullptr);
  c.AddState(eState::RemoveWait, nullptr, step(&GVirtualObject::OnRemove_Begin), nullptr);
  c.SetNextState(eState::Idle, true);
}

void GVirtualObject::SetNextState(eState state, bool force) {
  if (m_StateCtrl) m_StateCtrl->SetNextState(state, force);
}
GVirtualObject::eState GVirtualObject::State() const {
  return m_StateCtrl ? m_StateCtrl->GetCurrentState() : eState::Idle;
}
void GVirtualObject::SetDeleyTime(float seconds) {
  if (m_StateCtrl) m_StateCtrl->SetDelayTime(seconds);
}

bool GVirtualObject::CheckCondition(StateCtrl&, eState current, eState next) {
  // Death is one-way under this check: Dead leads to RemoveWait, and RemoveWait leads nowhere.
  if (current == eState::Dead) return next == eState::RemoveWait;
  if (current == eState::RemoveWait) return false;
  // Moving states need CanMove, casting states need CanSpell, and a rush cast needs both. Idle,
  // Stop, Rush and Dead are open to a living unit in either condition.
  switch (next) {
    case eState::RushCast: return CanMove() && CanSpell();
    case eState::MoveToTarget:
    case eState::MoveToPosition: return CanMove();
    case eState::Attack:
    case eState::SpellCast: return CanSpell();
    default: return true;
  }
}

// The target is held weakly, so this is null once it no longer exists. The returned pointer keeps
// nothing alive; fetch it anew in later steps instead of storing it.
GVirtualObject* GVirtualObject::GetTarget() const { return m_TargetObject.lock().get(); }

void GVirtualObject::SelectTarget(GVirtualObject* target, bool /*force*/) { m_TargetObject = Handle(target); }

GVirtualObject* GVirtualObject::GetObjectMostAggro() {
  if (!m_AggroCtrl || !GVirtualWorld::IsSafe()) return nullptr;
  // AggroList returns a copy, which is why entries can be removed from the real list inside the
  // loop. Units that are dead or gone are dropped on the way to the first living one.
  for (const GAggroCtrl::CAggroData& entry : m_AggroCtrl->AggroList()) {
    GVirtualObject* unit = GVirtualWorld::Get()->FindObject(entry.ObjectID);
    if (unit && !unit->IsDead()) return unit;
    m_AggroCtrl->Remove(entry.ObjectID);
  }
  return nullptr;
}

GVirtualObject* GVirtualObject::SearchTarget() { return GetObjectMostAggro(); }

// Chooses what to do next: without a target stay idle, with a ready spell in range cast it,
// otherwise approach or attack.
void GVirtualObject::OnIdle() {
  GVirtualObject* target = SearchTarget();
  if (!target) {
    SelectTarget(nullptr, true);
    return;
  }
  SelectTarget(target, false);
  if (ReadySpell && ReadySpell->CanCastInRange()) {
    // The target may have changed since the spell was made ready, so the spell is pointed at the
    // current one before it is cast.
    if (ReadySpell->Target()) ReadySpell->Target()->SetUnitTarget(target);
    SetNextState(eState::SpellCast, false);
    return;
  }
  // A spell that is still ready at this point is out of its own range, so the unit walks on even
  // when it is close enough for an ordinary attack.
  SetNextState(!IsAttackableRange(target) || ReadySpell ? eState::MoveToTarget : eState::Attack, false);
}

void GVirtualObject::OnAttack_Begin() {
  GVirtualObject* target = GetTarget();
  // Conditions can have changed between the choice in OnIdle and the entry into this state, so
  // they are tested again.
  if (!target || !IsAttackableRange(target) || ReadySpell) {
    SetNextState(target ? eState::MoveToTarget : eState::Idle, false);
    return;
  }
  if (target->IsDead()) {
    SetNextState(eState::Idle, false);
    return;
  }
  if (m_listSpellData.empty()) return;
  // The spells take turns: the first is used and moved to the end, so A B C becomes B C A. The
  // entry is copied because erasing it would leave a reference to it invalid.
  const __stSpellData entry = m_listSpellData.front();
  m_listSpellData.erase(m_listSpellData.begin());
  m_listSpellData.push_back(entry);
  FireSpell(entry.m_SpellID);
}

std::shared_ptr<Tutorial::Spells::Spell> GVirtualObject::FireSpell(int32_t spellId) {
  // Cleared first, so a failure below does not leave an older spell ready. The returned spell is
  // prepared but not yet cast; OnSpellCast does that once the state is entered.
  ReadySpell.reset();
  const DBC_Spell* row = DBC_Spell::GetById(spellId);
  if (!row || !SpellFactory::IsSafe()) return nullptr;
  std::shared_ptr<Tutorial::Spells::Spell> spell = SpellFactory::Get()->CreateSpell(this, spellId, row->ScriptID);
  if (!spell) return nullptr;
  auto target = std::make_shared<Tutorial::Spells::SpellTarget>();
  target->SetUnitTarget(GetTarget());
  ReadySpell = std::make_shared<Tutorial::Spells::SpellCast>(spell, target);
  SetNextState(eState::SpellCast, false);
  return spell;
}

void GVirtualObject::OnSpellCast() {
  // While the unit cannot cast, the state and the ready spell are kept, and the next update tries
  // again.
  if (!ReadySpell || !CanSpell()) return;
  if (!ReadySpell->CanCastInRange()) {
    SetNextState(eState::MoveToTarget, false);
    return;
  }
  // The client object is halted before the cast so that it does not keep walking while the spell
  // runs.
  SendStopPacket();
  // This copy keeps the cast alive to the end of the function, even if code run by Cast replaces
  // ReadySpell.
  std::shared_ptr<Tutorial::Spells::SpellCast> cast = ReadySpell;
  GVirtualObject* unitTarget = cast->Target() ? cast->Target()->UnitTarget() : nullptr;
  // A missing unit target does not stop the cast, but a dead one does. The delay and the return to
  // Idle follow in both cases, so the spell is used up.
  if (!unitTarget || !unitTarget->IsDead()) cast->Cast();
  // The end time is in milliseconds and the delay in seconds, with a margin of 0.05: an end time
  // of 1200 gives 1.25.
  SetDeleyTime(static_cast<float>(cast->RawSpell()->EndTime()) / 1000.0f + 0.05f);
  SetNextState(eState::Idle, false);
  ReadySpell.reset();
}

void GVirtualObject::OnMoveToTarget_Begin() {
  GVirtualObject* target = SearchTarget();
  SelectTarget(target, false);
  if (!target) {
    SetNextState(eState::Idle, false);
    return;
  }
  const engine::Vector3 pos = GetPos();
  const engine::Vector3 dir = Flat(target->GetPos() - pos).normalized();
  // The walk ends at attack range, not on top of the target: 10 apart with reach and radii adding
  // up to 3.5 means walking 6.5. A unit that is already closer gets 0 and does not back off.
  const float distance = std::max(0.0f, CalcDistance(target) - (CombatReach + BodyRadius + target->BodyRadius));
  const engine::Vector3 destination = pos + dir * distance;
  if (GObject* client = m_ClientUnit.Get()) {
    // The walk can outlast this unit, so its callback holds a weak pointer and does nothing when
    // the unit is gone.
    std::weak_ptr<GVirtualObject> self = weak_from_this();
    client->MoveNode(destination, [self](bool complete) {
      if (auto unit = self.lock()) unit->OnArrivedEvent(complete);
    });
  }
}

void GVirtualObject::OnMoveToTarget() {
  GVirtualObject* target = SearchTarget();
  SelectTarget(target, false);
  if (!target) {
    SetNextState(eState::Idle, false);
    return;
  }
  if (IsAttackableRange(target)) {
    SetNextState(eState::Stop, true);
    return;
  }
  // The target may have moved, so the state is requested again to aim the walk anew. It has to be
  // forced because it is the current state already, and the 0.2 second delay keeps this from
  // happening at every update.
  SetNextState(eState::MoveToTarget, true);
  SetDeleyTime(0.2f);
}

void GVirtualObject::SetTargetPos(const engine::Vector3& position, bool force) {
  const eState s = State();
  // A unit that is already walking is redirected even when the caller did not ask for force.
  if (s == eState::MoveToPosition || s == eState::MoveToTarget) force = true;
  // Set before the state is requested, because OnMoveToPosition_Begin reads it.
  m_vTargetPos = position;
  SetNextState(eState::MoveToPosition, force);
}

void GVirtualObject::OnMoveToPosition_Begin() {
  SelectTarget(nullptr, false);
  if (GObject* client = m_ClientUnit.Get()) {
    std::weak_ptr<GVirtualObject> self = weak_from_this();
    client->MoveNode(m_vTargetPos, [self](bool complete) {
      if (auto unit = self.lock()) unit->OnArrivedEvent(complete);
    });
  }
}

void GVirtualObject::OnArrivedEvent(bool complete) {
  // An interrupted walk reports false and is ignored, so it cannot stop the movement or action
  // that replaced it.
  if (complete) SetNextState(eState::Stop, true);
}

void GVirtualObject::OnStop_Begin() {
  m_vTargetPos = GetPos();
  SendStopPacket();
  // A spell that came into range during the walk is cast right away; otherwise Idle decides anew.
  SetNextState(ReadySpell && ReadySpell->CanCastInRange() ? eState::SpellCast : eState::Idle, true);
}

void GVirtualObject::SendStopPacket() {
  if (GObject* client = m_ClientUnit.Get()) client->MoveStop(GetPos(), false);
}

void GVirtualObject::OnRushCast_Begin() {
  const DBC_Spell* row = DBC_Spell::GetById(RushSpellID);
  std::shared_ptr<Tutorial::Spells::Spell> spell =
      row && SpellFactory::IsSafe() ? SpellFactory::Get()->CreateSpell(this, RushSpellID, row->ScriptID) : nullptr;
  GVirtualObject* target = GetTarget();
  // Without a spell or a target the unit goes back to Idle rather than stay in a state that has no
  // update callback.
  if (!spell || !target) {
    SetNextState(eState::Idle, false);
    return;
  }
  auto record = std::make_shared<Tutorial::Spells::SpellTarget>();
  record->SetUnitTarget(target);
  // The rush spell is prepared directly and does not pass through ReadySpell and OnSpellCast.
  spell->Prepare(record);
}

engine::Vector3 GVirtualObject::Rush(const engine::Vector3& direction, float speed, float distance) {
  SetNextState(eState::Rush, true);
  m_fRushVelocity = speed;
  m_fRushDistance = distance;
  const engine::Vector3 pos = GetPos();
  // The direction is multiplied by the distance, so it should have length 1. The navigation mesh
  // may shorten the path, and the returned point is the clipped one.
  m_vRushTarget = ClipByNavMesh(pos, pos + direction * distance);
  // The time is taken from the full distance, so for a clipped path it is an upper limit.
  m_RushTimeLeftMs = CalcRushTimeMs(speed, distance);
  return m_vRushTarget;
}

engine::Vector3 GVirtualObject::Rush(GVirtualObject* target, float speed, float distance) {
  // A null target gives a zero direction: the rush state is still entered, but its goal is the
  // unit's own position.
  const engine::Vector3 dir = target ? Flat(target->GetPos() - GetPos()).normalized() : engine::Vector3::zero();
  return Rush(dir, speed, distance);
}

void GVirtualObject::OnRush_Begin() {
  NDRush record;
  record.CurrPos = ToPosition(GetPos());
  record.DestPos = ToPosition(m_vRushTarget);
  record.MoveSpeed = m_fRushVelocity;
  record.ObjectId = GetObjectID();
  GVirtualServer::Send(OperationCode::UNIT_RUSH, record);
}

// The rush ends at its target, or once its time is over wherever the client
// object stands: a client object that never runs it (held, or missing the
// cue that starts it) would keep the unit rushing, and out of the fight, for
// good.
void GVirtualObject::OnRush() {
  if (CalcDistance(m_vRushTarget) <= 0.1f || m_RushTimeLeftMs <= 0) SetNextState(eState::Stop, true);
}

int32_t GVirtualObject::CalcRushTimeMs(float speed, float distance) {
  constexpr int32_t kSlackMs = 500;  // the client's start and a frame or two
  // Distance 10 at speed 20 is 500 ms of travel and 1000 ms with the slack. A speed of 0 or less
  // leaves just the slack, which avoids the division and still lets the rush end.
  const float travel = speed > 0.0f ? distance * 1000.0f / speed : 0.0f;
  return static_cast<int32_t>(travel) + kSlackMs;
}

// Not forced, since CheckCondition accepts this one way out of Dead.
void GVirtualObject::OnDead_Begin() { SetNextState(eState::RemoveWait, false); }

void GVirtualObject::OnRemove_Begin() {
  if (GVirtualWorld::IsSafe()) GVirtualWorld::Get()->RemoveVirtualObject(this);
}

void GVirtualObject::AddDelayedSpell(std::shared_ptr<Tutorial::Spells::Spell> spell) {
  // A spell is listed once; a second entry would advance it twice per update.
  if (std::find(m_DelayedSpell.begin(), m_DelayedSpell.end(), spell) == m_DelayedSpell.end())
    m_DelayedSpell.push_back(std::move(spell));
}

void GVirtualObject::UpdateDelayedSpell(int32_t elapsedMs) {
  // Spells may add or remove delayed spells while they update, so the loop runs over a copy. Its
  // shared pointers also keep a removed spell alive until the loop is done, and a spell added
  // meanwhile gets its first update in the next step.
  const auto spells = m_DelayedSpell;
  for (const auto& spell : spells) {
    spell->Update(elapsedMs);
    if (!spell->IsDelayed() || spell->IsFinished()) std::erase(m_DelayedSpell, spell);
  }
}
