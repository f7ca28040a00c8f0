/*
 * Turns the spell messages for one unit into spell records and drives them from cast to end. A
 * cast makes a record that the next fire takes over; the action controller plays it, and
 * CheckSpellFinish destroys it once it is finished and no longer playing. m_CastSpellData and the
 * action controller refer to records kept in m_ListSpellData, so they have to let go of a record
 * that is destroyed. The preload methods gather the animations, effects and sounds of spells and
 * load them ahead of use.
 */
#include "combat/spells/GSpellCtrl.h"

#include <algorithm>
#include <set>
#include <string>

#include "combat/auras/GAuraCtrl.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellDamageCtrl.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Player.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GObjectResProxy.h"
#include "world/objects/GUnit.h"
#include "world/players/GPlayer.h"

G_ENUM_TABLE(SpellDataDestroyType, G_SPELL_DATA_DESTROY_TYPE_VALUES)

bool GSpellCtrl::Create(GUnit* owner) {
  m_UnitObj = owner;
  m_ActionCtrl.Init(this);
  m_ListSpellData.Init(this);
  return true;
}

void GSpellCtrl::Destroy() {
  // Actions are cleared before the records they refer to are freed, and the list loses its link to
  // this controller only after that.
  m_ActionCtrl.Clear();
  m_ListSpellData.OnFreeItem();
  m_ListSpellData.Init(nullptr);
  m_UnitObj = nullptr;
}

void GSpellCtrl::OnFreeItem() {
  m_CastSpellData = nullptr;
  m_ActionCtrl.OnFreeItem();
  m_ListSpellData.OnFreeItem();
}

void GSpellCtrl::RecvCast(const NDSpellCast& dataCast) {
  GSpellData* record = m_ListSpellData.CreateSpellData(dataCast.SpellId);
  // This also stores null when no record could be made, so a later fire does not continue an older
  // cast.
  m_CastSpellData = record;
  if (!record) return;
  if (record->RecvCast(dataCast)) {
    m_ActionCtrl.CastStart(record);
    return;
  }
  m_ListSpellData.DestroySpellData(record);
  m_CastSpellData = nullptr;
}

void GSpellCtrl::RecvFire(const NDSpellFire& dataFire) {
  // A fire with an aura id belongs to the aura controller; it neither makes a record nor uses up a
  // pending cast.
  if (dataFire.AuraId != 0) {
    if (m_UnitObj && m_UnitObj->GetAuraCtrl()) m_UnitObj->GetAuraCtrl()->RecvFire(dataFire);
    return;
  }
  GSpellData* record = m_CastSpellData;
  // Clearing the pointer hands the record to this fire alone; a further fire, or one without a
  // pending cast, gets a record of its own.
  if (record)
    m_CastSpellData = nullptr;
  else
    record = m_ListSpellData.CreateSpellData(dataFire.SpellId);
  if (!record) return;
  if (record->RecvFire(dataFire))
    m_ActionCtrl.FireStart(record);
  else
    m_ListSpellData.DestroySpellData(record);
}

void GSpellCtrl::RecvChannelUpdate(const NDSpellChannelUpdate& data) { m_ActionCtrl.SpellChannelUpdate(data); }

void GSpellCtrl::RecvSpellCancel(int32_t spellID) {
  if (m_UnitObj) m_UnitObj->OnSpellCancel(spellID);
  // The action is cancelled before the record is checked, because CheckSpellFinish keeps a record
  // that the action controller is still playing.
  if (m_ActionCtrl.GetSpellData()) m_ActionCtrl.SpellCancel(spellID);
  if (GSpellData* record = m_ListSpellData.GetSpellData(spellID)) {
    record->SpellCancel();
    CheckSpellFinish(record, SpellDataDestroyType::SpellCancel);
  }
}

// Does nothing for a null or unfinished record. A finished record that is still being played is
// kept, so the check has to run again after the action ends. Callers must not use the record
// afterwards, as it may be gone.
void GSpellCtrl::CheckSpellFinish(GSpellData* spellData, SpellDataDestroyType /*destroyType*/) {
  if (!spellData || !spellData->IsFinish()) return;
  if (spellData == m_ActionCtrl.GetSpellData() && m_ActionCtrl.IsActive()) return;
  if (spellData == m_CastSpellData) m_CastSpellData = nullptr;
  if (spellData->IsDestroy()) {
    GLog::LogWarning("spellData is destroy!");
    return;
  }
  // The unit is told first, while the record can still supply its spell id.
  if (m_UnitObj) m_UnitObj->OnSpellEnd(spellData->GetSpellID());
  m_ListSpellData.DestroySpellData(spellData);
}

bool GSpellCtrl::IsCurrentActionSpell(const GSpellData* spellData) const {
  return spellData && spellData == m_ActionCtrl.GetSpellData();
}

void GSpellCtrl::OnDestroySpellData(const GSpellData* spellData) { m_ActionCtrl.OnDestroySpellData(spellData); }

engine::Vector3 GSpellCtrl::GetActiveSpellScale() const { return m_ActionCtrl.GetActiveSpellScale(); }

void GSpellCtrl::AddDamageInfo(const NDDamage& data) {
  GSpellData* record = m_ListSpellData.GetSpellData(data.SpellId);
  // Only the spell now in action collects its own damage. Damage for another spell, or without a
  // record (the test is false for null), goes to the global handling.
  if (IsCurrentActionSpell(record)) {
    record->RecvDamageInfo(data);
    CheckSpellFinish(record, SpellDataDestroyType::SpellDamage);
    return;
  }
  GSpellDamageCtrl::GlobalDamageAction(data);
}

void GSpellCtrl::AddKnockBack(const NDKnockBack& data) { GSpellDamageCtrl::GlobalKnockBack(data); }
void GSpellCtrl::AddKnockDown(const NDKnockDown& data) { GSpellDamageCtrl::GlobalKnockDown(data); }
void GSpellCtrl::AddPull(const NDPull& data) { GSpellDamageCtrl::GlobalPull(data); }
void GSpellCtrl::AddRushInfo(const NDRush& data) { m_ActionCtrl.AddRushInfo(data); }

void GSpellCtrl::OnSignalShot(int32_t shootEvent) { m_ActionCtrl.OnSignalShot(shootEvent); }
void GSpellCtrl::OnSignalShotEnd() { m_ActionCtrl.OnSignalShotEnd(); }

void GSpellCtrl::OnSignalRush(const GSEvent_Rush* rushEvent) {
  // A rush signal without its payload turns the unit to its dash, as a payload
  // that does not keep the current rotation would.
  GSEvent_Rush signal;
  if (rushEvent)
    signal = *rushEvent;
  else
    signal.UseCurRotation = false;
  m_ActionCtrl.OnSignalRush(signal);
}

// True when the spell has no table row or no casting or fire clip at all. One filled column, such
// as FireAniEnd alone, makes it false.
bool GSpellCtrl::IsIgnoreSpell(int32_t spellId) {
  const DBC_Spell* row = DBC_Spell::GetById(spellId);
  if (!row) return true;
  for (const std::string* clip : {&row->CastingAniStart, &row->CastingAniLoop, &row->CastingAniEnd,
                                  &row->FireAniStart, &row->FireAniLoop, &row->FireAniEnd})
    if (!clip->empty()) return false;
  return true;
}

namespace {
// A list of names in first-seen order, without duplicates or empty names.
class NameList {
 public:
  void Add(const std::string& name) {
    // The set decides whether a name is new and the vector keeps the order: a, b, empty, a gives
    // a, b.
    if (!name.empty() && m_seen.insert(name).second) m_names.push_back(name);
  }
  const std::vector<std::string>& Names() const { return m_names; }

 private:
  std::set<std::string> m_seen;
  std::vector<std::string> m_names;
};

void AddOnce(std::vector<int32_t>& ids, int32_t id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void AddBasicAttacks(std::vector<int32_t>& ids, const DBC_Player& row) {
  for (int32_t id : {row.NAttack01, row.NAttack02, row.NAttack03, row.NAttack04, row.NAttack05, row.NAttack06,
                     row.NAttack07, row.NAttack08})
    AddOnce(ids, id);
}
}  // namespace

void GSpellCtrl::PreLoad(const std::vector<int32_t>* cardList, GPlayer* targetPlayer) {
  if (!cardList) {
    GLog::LogWarning("spell preLoad function fail. card list is null.");
    return;
  }
  if (cardList->empty()) {
    GLog::LogWarning("spell preLoad function fail. card list count zero.");
    return;
  }
  std::vector<int32_t> spells;
  std::set<int32_t> visited;
  for (int32_t cardId : *cardList) {
    // This saves a second table lookup for a repeated card, while AddOnce covers different cards
    // with the same spell: cards 5, 5 and 7 that all use spell 30 give one entry.
    if (!visited.insert(cardId).second) continue;
    if (const DBC_Card* card = DBC_Card::GetById(cardId)) AddOnce(spells, card->SpellID);
  }
  if (targetPlayer)
    if (const DBC_Player* row = targetPlayer->GetPlayerTable()) AddBasicAttacks(spells, *row);
  PreLoadSpell(spells, targetPlayer);
}

void GSpellCtrl::PreLoadJob(Type_Job targetJob, GUnit* targetUnit) {
  const DBC_Player* row =
      DBC_Player::First([targetJob](const DBC_Player& r) { return r.Job == static_cast<int32_t>(targetJob); });
  if (!row) return;
  std::vector<int32_t> spells;
  AddBasicAttacks(spells, *row);
  PreLoadSpell(spells, targetUnit);
}

// Names are gathered over the whole list before anything is loaded, so one shared by several
// spells is requested once. Spell ids without a row are skipped.
void GSpellCtrl::PreLoadSpell(const std::vector<int32_t>& spellList, GUnit* targetUnit) {
  NameList animations;
  NameList effects;
  NameList sounds;
  for (int32_t spellId : spellList) {
    const DBC_Spell* row = DBC_Spell::GetById(spellId);
    if (!row) continue;
    // Clips are gathered only when there is a unit to load them on. Those of normal attacks are
    // left out, though their effects and sounds are still gathered below.
    if (targetUnit && !row->NormalAttack)
      for (const std::string* clip : {&row->CastingAniStart, &row->CastingAniLoop, &row->CastingAniEnd,
                                      &row->FireAniStart, &row->FireAniLoop, &row->FireAniEnd})
        animations.Add(*clip);
    for (const std::string* name : {&row->CastingEffect, &row->FireEffect, &row->LineEffect, &row->MissileShotEffect,
                                    &row->MissileResource, &row->MissileEndEffect, &row->HitEffect,
                                    &row->HitEffectGround})
      effects.Add(*name);
    for (const std::string* name : {&row->CastingSound, &row->FireSound, &row->HitSound}) sounds.Add(*name);
    if (const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(row->ConnectingAura01)) {
      for (const std::string* name : {&aura->OneshotEffect, &aura->LoopEffect, &aura->EndEffect}) effects.Add(*name);
      for (const std::string* name : {&aura->OneshotEffectSound, &aura->LoopEffectSound, &aura->EndEffectSound})
        sounds.Add(*name);
    }
  }
  if (targetUnit && targetUnit->GetObjectRes())
    for (const std::string& clip : animations.Names()) targetUnit->GetObjectRes()->PreLoadAnimation(clip);
  const GPathUtil* paths = GPathUtil::Get();
  if (GEffectMgr* effectMgr = GEffectMgr::Get())
    for (const std::string& name : effects.Names()) {
      const std::string path = paths->BuildEffectPath(name);
      // Names that give an empty path are skipped.
      if (!path.empty()) effectMgr->PreLoad(path, 1);
    }
  if (GSoundMgr* soundMgr = GSoundMgr::Get())
    for (const std::string& name : sounds.Names()) {
      const std::string path = paths->BuildSoundBattle(name);
      if (!path.empty()) soundMgr->PreCreateByPath(path, 1);
    }
}
