/*
 * Ties a minion's effects and sound to its time on the field. Create binds the table row,
 * ChangeObjectData spawns the minion, OnSpawn starts the start effect and the loops, and OnDespawn
 * lets the loops go so that a pooled object carries none into its next use. The end effect stands
 * apart and plays only through DestroyEffectStart.
 */
#include "world/monsters/GMinion.h"

#include "core/GLog.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"

bool GMinion::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GUnit::Create(objectData)) return false;
  m_TableInfo = DBC_Spell_Minion::GetById(GetTableIndex());
  if (!m_TableInfo) {
    GLog::LogWarning("DBC_Spell_Minion not find {0}", GetTableIndex());
    return false;
  }
  return true;
}

void GMinion::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GUnit::ChangeObjectData(objectData);
  Spawn();
}

engine::Vector3 GMinion::EffectScale() const {
  auto data = GetMinionData();
  // Without minion data the scale is zero on all three axes.
  return data ? engine::Vector3(data->VectorX, data->VectorY, data->VectorZ) : engine::Vector3::zero();
}

void GMinion::OnSpawn() {
  GUnit::OnSpawn();
  if (!m_TableInfo) return;
  GPathUtil* paths = GPathUtil::Get();
  const engine::Vector3 scale = EffectScale();
  // Each effect and sound is optional: an empty name in the row skips it.
  if (!m_TableInfo->StartEffect.empty())
    GEffectMgr::Get()->Play(paths->BuildEffectPath(m_TableInfo->StartEffect), gameObject(), engine::Vector3::zero(),
                            scale, false);
  if (!m_TableInfo->LoopEffect.empty())
    m_Effect = engine::Ref<GEffect>(GEffectMgr::Get()->Play(paths->BuildEffectPath(m_TableInfo->LoopEffect),
                                                             gameObject(), engine::Vector3::zero(), scale, true));
  if (!m_TableInfo->EffectSound.empty())
    m_EffectSound =
        engine::Ref<engine::AudioSource>(GSoundMgr::Get()->Play(paths->BuildSoundBattle(m_TableInfo->EffectSound), true, -1));
}

void GMinion::OnDespawn() {
  GUnit::OnDespawn();
  // The loop effect or sound may be missing or already destroyed, so both Refs are tested. They
  // are reset below so that the next spawn starts without old handles.
  if (GEffect* effect = m_Effect.Get()) GEffectMgr::Get()->LoopRemove(effect, kLoopRemoveDelay);
  if (engine::AudioSource* sound = m_EffectSound.Get()) GSoundMgr::Get()->Stop(sound);
  m_Effect = engine::Ref<GEffect>();
  m_EffectSound = engine::Ref<engine::AudioSource>();
}

void GMinion::DestroyEffectStart() {
  if (!m_TableInfo || m_TableInfo->EndEffect.empty()) return;
  GEffectMgr::Get()->Play(GPathUtil::Get()->BuildEffectPath(m_TableInfo->EndEffect), gameObject(),
                          engine::Vector3::zero(), EffectScale(), false);
}
