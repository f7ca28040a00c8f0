/*
 * Server messages enter through CastStart, FireStart, SpellChannelUpdate and SpellCancel, which
 * set the current spell and move the machine. Animation signals go the other way: shots are passed
 * to the current spell, rushes to the rush pairing. OnSpellStateComplete is the common way out,
 * for finished phases and for a cancel alike. The spell pointer and the machine's state belong
 * together, so setting the pointer to null also resets the machine.
 */
#include "combat/spells/GSpellStateCtrl.h"

#include "cards/hand/GHandWindows.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/states/GSpellStateCastEnd.h"
#include "combat/spells/states/GSpellStateCastLoop.h"
#include "combat/spells/states/GSpellStateCastStart.h"
#include "combat/spells/states/GSpellStateFireEnd.h"
#include "combat/spells/states/GSpellStateFireLoop.h"
#include "combat/spells/states/GSpellStateFireStart.h"
#include "combat/spells/states/GSpellStateNone.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "world/objects/GUnit.h"

G_ENUM_TABLE(eSpellState, G_E_SPELL_STATE_VALUES)

bool GSpellStateCtrl::Init(GStateOwner owner) {
  if (!GStateCtrl::Init(owner)) return false;
  AddState<GSpellStateNone>(eSpellState::None);
  AddState<GSpellStateCastStart>(eSpellState::CastStart);
  AddState<GSpellStateCastLoop>(eSpellState::CastLoop);
  AddState<GSpellStateCastEnd>(eSpellState::CastEnd);
  AddState<GSpellStateFireStart>(eSpellState::FireStart);
  AddState<GSpellStateFireLoop>(eSpellState::FireLoop);
  AddState<GSpellStateFireEnd>(eSpellState::FireEnd);
  // Any phase may follow any other, because a fire, a cancel or a new spell can arrive during
  // whichever phase is playing.
  AddAllow_AllToAll();
  m_RushCtrl.Create(this);
  return true;
}

void GSpellStateCtrl::Clear() {
  m_RushCtrl.Clear();
  SetSpellData(nullptr);
  GStateCtrl::Clear();
}

void GSpellStateCtrl::OnFreeItem() {
  m_RushCtrl.Clear();
  SetSpellData(nullptr);
}

void GSpellStateCtrl::SetSpellData(GSpellData* spellData) {
  m_SpellData = spellData;
  if (!spellData) Reset();
}

void GSpellStateCtrl::SetSpellData(GSpellData* data, bool /*isCasting*/) {
  if (!m_SpellData) {
    SetSpellData(data);
    return;
  }
  // The fire of a spell that was just cast arrives with the same record, which must go on without
  // being marked as ended.
  if (data == m_SpellData) return;
  GSpellData* previous = m_SpellData;
  previous->SetActionEnd();
  // The new spell takes over before the check on the old one: from here on IsComplete answers true
  // for the previous spell, as it is no longer current.
  m_SpellData = data;
  if (GSpellCtrl* spells = GetSpellCtrl()) spells->CheckSpellFinish(previous, SpellDataDestroyType::None);
}

void GSpellStateCtrl::CastStart(GSpellData* data) {
  SetSpellData(data, true);
  Change(eSpellState::CastStart);
}

void GSpellStateCtrl::FireStart(GSpellData* data) {
  SetSpellData(data, false);
  // Asked before Change, while the machine still shows the casting phase. When that phase is
  // CastLoop, its OnEnd frees the hand as well, so OnCastingEnd can run twice for one cast.
  if (IsCastingState()) ReleaseCastingLock();
  Change(eSpellState::FireStart);
}

bool GSpellStateCtrl::IsCastingState() const {
  const eSpellState state = GetCurrentStateType();
  return state == eSpellState::CastStart || state == eSpellState::CastLoop || state == eSpellState::CastEnd;
}

void GSpellStateCtrl::SpellChannelUpdate(const NDSpellChannelUpdate& data) {
  if (!m_SpellData) {
    GLog::LogWarning("OnSpellComplete m_SpellData is null");
    return;
  }
  // Only a remaining duration of 0 during FireLoop ends the channel. Other durations, or a 0 in
  // another phase, change nothing.
  if (data.Duration == 0 && IsEqualState(eSpellState::FireLoop)) Change(eSpellState::FireEnd);
}

void GSpellStateCtrl::SpellCancel(int32_t spellID) {
  if (!m_SpellData) {
    GLog::LogWarning("SpellCancel m_SpellData is null. {0}", spellID);
    return;
  }
  // A cancel that names another spell, such as one already replaced, leaves the current phases
  // alone.
  if (m_SpellData->GetSpellID() == spellID) OnSpellStateComplete();
}

void GSpellStateCtrl::OnSpellStateComplete() {
  // Kept in a local so that the steps below work on the same spell until the member is cleared at
  // the end.
  GSpellData* spell = m_SpellData;
  if (!spell) {
    GLog::LogWarning("OnSpellComplete m_SpellData is null");
    return;
  }
  if (IsCastingState()) ReleaseCastingLock();
  spell->SetActionEnd();
  m_RushCtrl.Clear();
  // The machine must be in None before Stand and the finish check, because CanStand and IsComplete
  // read the state and would otherwise still report a spell in progress. The casting test above
  // has to come earlier for the opposite reason: after this line the casting phase is no longer
  // visible.
  Change(eSpellState::None);
  GUnit* unit = GetUnit();
  if (unit && !GSpellCtrl::IsIgnoreSpell(spell->GetSpellID())) unit->Stand();
  if (GSpellCtrl* spells = GetSpellCtrl()) spells->CheckSpellFinish(spell, SpellDataDestroyType::SpellComplete);
  SetSpellData(nullptr);
}

void GSpellStateCtrl::ReleaseCastingLock() {
  GUnit* unit = GetUnit();
  if (unit && unit->IsAvatar()) GHandWindows::Get().OnCastingEnd();
}

void GSpellStateCtrl::AddRushInfo(const NDRush& data) {
  if (m_SpellData)
    m_RushCtrl.Add(data);
  else
    GSpellRushCtrl::GlobalRush(data);
}

void GSpellStateCtrl::OnSignalRush(const GSEvent_Rush& eventRush) { m_RushCtrl.ActiveRush(eventRush); }

void GSpellStateCtrl::OnSignalShot(int32_t shootEvent) {
  if (!m_SpellData) {
    GLog::LogSpell("Spell Info is null.!!");
    return;
  }
  m_SpellData->Shot(shootEvent);
}

void GSpellStateCtrl::OnSignalShotEnd() {
  if (!m_SpellData) {
    GLog::LogSpell("Spell Info is null.!!");
    return;
  }
  m_SpellData->ShotEnd();
}

// A unit may move with no phase playing, with no spell, or once the spell's action has ended, even
// if its last phase is still running.
bool GSpellStateCtrl::CanMove() const { return !IsActive() || !m_SpellData || m_SpellData->IsActionEnd(); }

bool GSpellStateCtrl::IsComplete(const GSpellData* spellData) const {
  // A spell that is not current has no phases left to play here and counts as complete; the
  // current one does so only in None.
  return spellData == m_SpellData ? !IsActive() : true;
}

GSpellCtrl* GSpellStateCtrl::GetSpellCtrl() const { return GetOwner<GSpellCtrl>(); }

GUnit* GSpellStateCtrl::GetUnit() const {
  GSpellCtrl* spells = GetSpellCtrl();
  return spells ? spells->GetUnit() : nullptr;
}

engine::Vector3 GSpellStateCtrl::GetActiveSpellScale() const {
  return m_SpellData ? m_SpellData->GetActiveSpellScale() : engine::Vector3::one();
}

void GSpellStateCtrl::OnDestroySpellData(const GSpellData* spellData) {
  if (!spellData || spellData != m_SpellData) return;
  // Losing the spell while casting (its pending cast dropped) ends the casting
  // as leaving the casting phases would: no sound or effect left looping, the
  // avatar's hand free again.
  if (IsCastingState()) {
    if (auto* loop = GetCurrentState<GSpellStateCastLoop>()) loop->StopCastingRes();
    ReleaseCastingLock();
  }
  // Also resets the machine, so no phase goes on without its spell.
  SetSpellData(nullptr);
}
