/*
 * Plays an aura's effects, sounds, text and link lines from its table row, and keeps the server's
 * record with the time it was taken in. Create stores the controller, row and record; Start plays
 * the loop and the one-shot, UpdateInfo swaps the record, and End or Destroy takes the loop down.
 * The owner is asked of the controller at each use, so once Destroy has cleared controller and row
 * the play methods do nothing. The loop effect, loop sound and lines are kept as handles so that
 * they can be stopped later.
 */
#include "combat/auras/GAuraBase.h"

#include "combat/auras/GAuraCtrl.h"
#include "combat/spells/GSpellResHelper.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/types/Type_LineEffect.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/effects/GFontAnimationMgr.h"
#include "presentation/effects/GLineFxMgr.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

namespace {

constexpr float kLoopRemoveDelay = 2.0f;
// Lines are not left to run this out: LinkStop destroys them itself.
constexpr float kLineDuration = 100000.0f;

// Update times follow the scheduler's clock when there is one, so an end time should be compared
// with that same clock.
engine::DateTime SchedulerNow() {
  GTimeScheduler* scheduler = GTimeScheduler::Get();
  return scheduler ? scheduler->Now() : engine::DateTime::Now();
}

}  // namespace

// This stops the lines alone; the loop effect and sound are stopped by End or Destroy, which
// therefore has to come before release.
GAuraBase::~GAuraBase() { LinkStop(); }

bool GAuraBase::Create(GAuraCtrl* auraCtrl, const NDAura& serverData, const DBC_Spell_Aura* tableData) {
  m_TableData = tableData;
  m_AuraCtrl = auraCtrl;
  SetInfo(serverData);
  return true;
}

void GAuraBase::Destroy() {
  LinkStop();
  StopLoop();
  m_AuraCtrl = nullptr;
  m_ServerData = NDAura{};
  m_TableData = nullptr;
}

void GAuraBase::UpdateInfo(const NDAura& data) {
  SetInfo(data);
  // StartRes is virtual, so a content buff stays silent on renewal even when its row asks for the
  // effect.
  if (m_TableData && m_TableData->EffectRenewal) StartRes();
}

void GAuraBase::StartRes() {
  GUnit* owner = GetOwnerObj();
  if (!m_TableData || !owner) return;
  GSpellResHelper::PlayEffect(owner, m_TableData->OneshotEffect, m_TableData->OneshotEffectpos,
                              m_TableData->OneshotEffectChase, false, GetEffectScale());
  PlaySound(m_TableData->OneshotEffectSound, false);
  if (GFontAnimationMgr* texts = GFontAnimationMgr::Get())
    texts->Show(Type_FontAnimation::Buff, owner, owner->GetSocketObj(Type_Socket::Chest), m_TableData->OneshotString());
}

void GAuraBase::Start() { PlayStart(); }

void GAuraBase::End() { PlayEnd(); }

// The default for auras without a fire action: it logs and changes nothing, giving spell 0 when
// the record is null.
void GAuraBase::RecvFire(const NDSpellFire* dataFire) {
  GLog::LogWarning("aura {0} has no fire action (spell {1})", m_ServerData.AuraId, dataFire ? dataFire->SpellId : 0);
}

void GAuraBase::PlayStart() {
  GUnit* owner = GetOwnerObj();
  if (m_TableData && owner) {
    m_EffectRes = GSpellResHelper::PlayEffect(owner, m_TableData->LoopEffect, m_TableData->LoopEffectpos,
                                              m_TableData->LoopEffectChase, true, GetEffectScale());
    PlaySound(m_TableData->LoopEffectSound, true);
  }
  // Called outside the check above because StartRes tests row and owner itself; being virtual, it
  // also lets a subclass drop the one-shot and keep the loop.
  StartRes();
}

void GAuraBase::PlayEnd() {
  // Lines and loop go before the row and owner are tested, so they are stopped even when no end
  // effect can be played.
  LinkStop();
  StopLoop();
  GUnit* owner = GetOwnerObj();
  if (!m_TableData || !owner) return;
  GSpellResHelper::PlayEffect(owner, m_TableData->EndEffect, m_TableData->EndEffectpos, m_TableData->EndEffectChase,
                              false, GetEffectScale());
  PlaySound(m_TableData->EndEffectSound, false);
}

void GAuraBase::StopLoop() {
  if (GEffect* effect = m_EffectRes.Get()) {
    if (GEffectMgr* effects = GEffectMgr::Get()) effects->LoopRemove(effect, kLoopRemoveDelay);
  }
  // With the handle cleared, OnChangeVisible no longer shows or hides an effect that is already
  // being removed.
  m_EffectRes = nullptr;
  if (engine::AudioSource* sound = m_LoopSound.Get()) sound->Stop();
  m_LoopSound = nullptr;
}

void GAuraBase::PlaySound(const std::string& name, bool keep) {
  if (name.empty()) return;
  GSoundMgr* sounds = GSoundMgr::Get();
  if (!sounds) return;
  engine::AudioSource* source = sounds->Play(GPathUtil::Get()->BuildSoundBattle(name), false, -1);
  // Only a loop sound is remembered, since StopLoop has to stop it; keeping a one-shot here would
  // overwrite that handle.
  if (keep) m_LoopSound = source;
}

void GAuraBase::SetInfo(const NDAura& serverData) {
  m_ServerData = serverData;
  // A refresh restarts the display time from now: with a Duration of 5000 ms, GetEndTime is 5
  // seconds after the latest record.
  m_UpdateTime = SchedulerNow();
}

engine::DateTime GAuraBase::GetEndTime() const { return m_UpdateTime.AddSeconds(GetDurationTime()); }

GUnit* GAuraBase::GetOwnerObj() const { return m_AuraCtrl ? m_AuraCtrl->GetOwnerObj() : nullptr; }

bool GAuraBase::HasAuraShader() const { return m_TableData && m_TableData->ShaderEffect != 0; }

engine::Vector3 GAuraBase::GetEffectScale() const {
  GUnit* owner = GetOwnerObj();
  if (owner && owner->GetObjectType() == ObjectTypeId::Monster) {
    // A monster without a table row falls through to scale one, like other objects.
    if (const DBC_Monster* row = DBC_Monster::GetById(owner->GetTableIndex()))
      return {row->BuffScale, row->BuffScale, row->BuffScale};
  }
  return engine::Vector3::one();
}

void GAuraBase::OnChangeVisible(bool isVisible) {
  GEffect* effect = m_EffectRes.Get();
  if (!effect) return;
  if (isVisible)
    effect->Show();
  else
    effect->Hide();
}

void GAuraBase::LinkStart(const std::vector<uint64_t>& links) {
  // The old lines go first, so they are gone even if a check below returns early or the line type
  // is not supported.
  LinkStop();
  if (!m_TableData) return;
  GLineFxMgr* lines = GLineFxMgr::Get();
  GObjectMgr* objects = GObjectMgr::Get();
  if (!lines || !objects) return;
  const auto type = static_cast<Type_LineEffect>(m_TableData->LineEffectType);
  // One line runs through the chests of the units found, in link order. Three links with one
  // unknown id make a single line over two chests.
  if (type == Type_LineEffect::ListConnect) {
    std::vector<engine::GameObject*> chests;
    for (uint64_t id : links)
      if (GUnit* unit = objects->Find<GUnit>(id)) chests.push_back(unit->GetSocketObj(Type_Socket::Chest));
    if (engine::GameObject* line = lines->FxStart(m_TableData->LineEffect, chests, kLineDuration))
      m_LineEffects.emplace_back(line);
  } else if (type == Type_LineEffect::SelfConnect) {
    // Here each unit found gets its own line, between two sockets of that same unit, so the three
    // links above would make two lines.
    for (uint64_t id : links) {
      GUnit* unit = objects->Find<GUnit>(id);
      if (!unit) continue;
      const std::vector<engine::GameObject*> ends{
          unit->GetSocketObj(static_cast<Type_Socket>(m_TableData->LineEffectpos)),
          unit->GetSocketObj(Type_Socket::Chest)};
      if (engine::GameObject* line = lines->FxStart(m_TableData->LineEffect, ends, kLineDuration))
        m_LineEffects.emplace_back(line);
    }
  } else {
    GLog::LogWarning("LineEffect not supprt type. {0}", m_TableData->LineEffectType);
  }
}

void GAuraBase::LinkStop() {
  for (engine::Ref<engine::GameObject>& line : m_LineEffects)
    if (engine::GameObject* go = line.Get()) engine::Object::Destroy(go);
  // Emptying the list leaves a repeated call with nothing to do, as when the destructor follows
  // End.
  m_LineEffects.clear();
}

// Calls PlayStart directly, as the base does, so a later change to GAuraBase::Start would not
// reach crowd control.
void GAuraCrowdCtrl::Start() { PlayStart(); }

void GAuraCrowdCtrl::End() { PlayEnd(); }
