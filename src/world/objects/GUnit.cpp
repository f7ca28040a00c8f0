/*
 * Adds the combat side to a world object: it ties move speed, spells and auras to the base
 * object's life cycle and passes changes of the unit's data on to the HUD. Create binds handlers
 * to named data properties; a handler converts the value it receives and forwards it under the
 * object id, or to the speed control for RunSpeed. Spell messages go to the spell controller, and
 * questions such as CanMove are answered by the controllers. Death is driven by the Hp handler,
 * which calls Dead unless m_IsReserve holds it back.
 */
#include "world/objects/GUnit.h"

#include "combat/GBattleConst.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/auras/GAuraCtrl.h"
#include "combat/battle/GTargetManager.h"
#include "core/GSeams.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "player/social/GChatMgr.h"
#include "startup/GMainModeMgr.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GBagConvert.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "world/GHudWindows.h"

GUnit::GUnit()
    : m_SpellCtrl(std::make_unique<GSpellCtrl>()), m_AuraCtrl(std::make_unique<GAuraCtrl>()) {}

GUnit::~GUnit() = default;

void GUnit::Update() {
  GObject::Update();
  m_SpellCtrl->Update();
}

void GUnit::SetVisible(bool isVisible) {
  GObject::SetVisible(isVisible);
  m_AuraCtrl->OnChangeVisible(isVisible);
}

bool GUnit::Create(const std::shared_ptr<GObjectData>& objectData) {
  // The base comes first; if it fails, no controller is bound and no handler is registered.
  if (!GObject::Create(objectData)) return false;
  m_MoveSpeedCtrl.Create(this);
  m_SpellCtrl->Create(this);
  m_AuraCtrl->Create(this);
  // Bound through the virtual operations, so that a subclass's override runs.
  AddPropertyChangeEvent<GUnitData>("RunSpeed", [this](const GBagValue& o, const GBagValue& n) { OnChangeMoveSpeed(o, n); });
  // The handlers capture a raw this, so they must not be called once the unit is gone.
  AddPropertyChangeEvent<GUnitData>("HpMax", [this](const GBagValue& o, const GBagValue& n) { OnUpdateHpMax(o, n); });
  AddPropertyChangeEvent<GUnitData>("Hp", [this](const GBagValue& o, const GBagValue& n) { OnUpdateHp(o, n); });
  AddPropertyChangeEvent<GUnitData>("MpMax", [this](const GBagValue& o, const GBagValue& n) { OnUpdateMpMax(o, n); });
  AddPropertyChangeEvent<GUnitData>("Mp", [this](const GBagValue& o, const GBagValue& n) { OnUpdateMp(o, n); });
  AddPropertyChangeEvent<GUnitData>("Level", [this](const GBagValue& o, const GBagValue& n) { OnChangeLevel(o, n); });
  AddPropertyChangeEvent<GUnitData>("School", [this](const GBagValue& o, const GBagValue& n) { OnChangeSchool(o, n); });
  return true;
}

void GUnit::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GObject::ChangeObjectData(objectData);
  auto data = GetUnitData();
  // Takes the speed from the new data directly instead of waiting for a RunSpeed change; without
  // unit data it becomes 0.
  ChangeMoveSpeed(data ? data->RunSpeed : 0.0f);
}

void GUnit::Destroy() {
  // Auras, spells, then the base: the reverse of the order in Create.
  m_AuraCtrl->Destroy();
  m_SpellCtrl->Destroy();
  GObject::Destroy();
}

void GUnit::OnSpawn() {
  GObject::OnSpawn();
  m_ObjectRes->Reset();
  // While this flag is set, OnUpdateHp does not call Dead, so one left over from earlier use would
  // keep the respawned unit from dying at 0 Hp.
  m_IsReserve = false;
}

void GUnit::OnDespawn() {
  GObject::OnDespawn();
  // In the open field the HUD entry and the target stay as they are; in the other modes both let
  // go of the unit here.
  if (GMainModeMgr::Get()->GetCurrentMode() == eModeType::OpenField) return;
  GHudWindows::Get().UnregisterUnit(GetUnitData());
  if (GTargetManager::IsSafe()) GTargetManager::Get()->DisposeTarget(this);
}

void GUnit::OnFreeItem() {
  m_IsReserve = false;
  m_AuraCtrl->Clear();
  m_SpellCtrl->OnFreeItem();
  GObject::OnFreeItem();
}

bool GUnit::IsEnemy(const GObject* targetObj) const {
  // Null and non-units are left to the base. The IsUnit test is also what makes the static_cast
  // below valid.
  if (!targetObj || !targetObj->IsUnit()) return GObject::IsEnemy(targetObj);
  auto mine = GetUnitData();
  auto theirs = static_cast<const GUnit*>(targetObj)->GetUnitData();
  // Without data on both sides the factions cannot be compared, and the answer is not an enemy.
  if (!mine || !theirs) return false;
  return mine->Faction != theirs->Faction;
}

// Either controller can hold the unit in place; both must agree before it may move.
bool GUnit::CanMove() const { return m_AuraCtrl->CanMove() && m_SpellCtrl->CanMove(); }

engine::Vector3 GUnit::GetActiveSpellScale() const { return m_SpellCtrl->GetActiveSpellScale(); }

void GUnit::OnUpdateName(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  // Names are the players' own text: shown as text, never as colour markup.
  GHudWindows::Get().ChangeUnitName(GetObjectID(), GChatMgr::EscapeMarkup(bagconvert::ToText(newValue)));
}

void GUnit::OnUpdateHp(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  auto data = GetUnitData();
  GHudWindows::Get().ChangeUnitHp(GetObjectID(), bagconvert::ToInt32(newValue), data ? data->HpMax : 0);
  // Reads the stored Hp through GetHp, not newValue, so the data must already hold the new value
  // when this runs. A drop from 30 to 0 gives 0 < 1 and calls Dead, while 1 Hp survives. Missing
  // data also counts as 0.
  if (GetHp() < 1 && !m_IsReserve) Dead(nullptr, DamageMotionType::Hit);
}

void GUnit::OnUpdateMp(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  auto data = GetUnitData();
  GHudWindows::Get().ChangeUnitMp(GetObjectID(), bagconvert::ToInt32(newValue), data ? data->MpMax : 0);
}

void GUnit::OnUpdateHpMax(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  // Mirror of OnUpdateHp: here the maximum comes from the event and the current value from the
  // data.
  GHudWindows::Get().ChangeUnitHpMax(GetObjectID(), bagconvert::ToInt32(newValue), GetHp());
}

void GUnit::OnUpdateMpMax(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  GHudWindows::Get().ChangeUnitMpMax(GetObjectID(), bagconvert::ToInt32(newValue), GetMp());
}

void GUnit::OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue) {
  GHudWindows::Get().ChangeUnitLevel(GetObjectID(), bagconvert::ToInt32(oldValue), bagconvert::ToInt32(newValue));
}

void GUnit::OnChangeSchool(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  GHudWindows::Get().ChangeUnitSchool(GetObjectID(), bagconvert::ToInt32(newValue));
}

void GUnit::OnAuraUpdate() {
  const std::vector<int32_t> auras = m_AuraCtrl->GetAuraIds();
  GHudWindows::Get().ChangeUnitAuras(GetObjectID(), auras);
}

bool GUnit::CanStand() const { return m_SpellCtrl->CanStand(); }
bool GUnit::CanHit() const { return m_SpellCtrl->CanHit(); }

void GUnit::Dead(GObject* /*attacker*/, DamageMotionType /*damageMotionType*/) {
  // Stops the unit where it stands, with an empty end callback. The attacker can be null, as it is
  // when OnUpdateHp makes the call.
  m_MoveCtrl->Change(eMoveType::Stop, GMoveInfo(GetPos(), GMoveInfo::OnEndCallback()));
}

void GUnit::SpellCast(const NDSpellCast& dataCast) {
  // A message that arrives while CanSpellAction is false is dropped, not kept for later; the fire
  // and channel messages follow the same rule.
  if (CanSpellAction()) m_SpellCtrl->RecvCast(dataCast);
}
void GUnit::SpellFire(const NDSpellFire& dataFire) {
  if (CanSpellAction()) m_SpellCtrl->RecvFire(dataFire);
}
void GUnit::SpellChannelStart(const NDSpellChannelStart& data) {
  if (CanSpellAction()) m_SpellCtrl->RecvChannelStart(data);
}
void GUnit::SpellChannelUpdate(const NDSpellChannelUpdate& data) {
  if (CanSpellAction()) m_SpellCtrl->RecvChannelUpdate(data);
}
// Not gated by CanSpellAction, so a cancel still gets through while other spell messages are
// refused.
void GUnit::SpellCancel(int32_t spellID) { m_SpellCtrl->RecvSpellCancel(spellID); }

void GUnit::Heal(const NDHeal& data) {
  GObject* healer = GObjectMgr::Get()->Find(data.Attacker);
  // This method just displays the heal and does not write Hp. Without a healer to be found,
  // neither the number nor the effect appears.
  if (!healer) return;
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get())
    texts->Show(Type_FontAnimation::Heal, this, GetSocketObj(Type_Socket::DamageFont), std::to_string(data.Heal));
  // The effect is optional and grows with the unit: a scale of 2 gives (2, 2, 2).
  if (const auto& effect = GBattleConst::Get()->m_HealEffect)
    GEffectMgr::Get()->Play(effect, GetSocketObj(Type_Socket::BuffPosition), engine::Vector3::zero(),
                            engine::Vector3::one() * GetScale(), false);
}

int32_t GUnit::GetHp() const {
  auto data = GetUnitData();
  return data ? data->Hp : 0;
}

int32_t GUnit::GetMp() const {
  auto data = GetUnitData();
  return data ? data->Mp : 0;
}

void GUnit::OnChangeMoveSpeed(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  ChangeMoveSpeed(bagconvert::ToSingle(newValue));
}
