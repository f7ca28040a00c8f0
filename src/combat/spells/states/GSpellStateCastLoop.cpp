/*
 * Starts the looping clip, sound and effect on entry and keeps references to the latter two so
 * that they can be stopped later. Update only watches one flag, set when the clip is missing or
 * did not start. StopCastingRes is shared by the normal exit and by
 * GSpellStateCtrl::OnDestroySpellData.
 */
#include "combat/spells/states/GSpellStateCastLoop.h"

#include "cards/hand/GHandWindows.h"
#include "combat/spells/GSpellData.h"
#include "combat/spells/GSpellResHelper.h"
#include "combat/spells/GSpellStateCtrl.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/tables/DBC_Spell.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "world/objects/GUnit.h"

void GSpellStateCastLoop::OnBegin(const std::any& /*customData*/) {
  GSpellData* spell = GetSpellData();
  if (!spell || !spell->HasAnimation(eSpellState::CastLoop)) {
    GLog::LogWarning("casting loop anim not find. Spell[{0}]", spell ? spell->GetSpellID() : 0);
    // The move to CastEnd is left to the next Update, so this begin is reported before another
    // change starts.
    m_isComplete = true;
    ReportBegin();
    return;
  }
  // Written on every entry, which clears a flag left from an earlier cast. A clip that started
  // loops without an end callback, so only a change from outside ends the phase.
  m_isComplete = !ChangeMotion(eSpellState::CastLoop, true, {});
  if (const DBC_Spell* row = spell->GetSpellTable()) {
    if (!row->CastingSound.empty())
      if (GSoundMgr* sounds = GSoundMgr::Get())
        m_CastingSound = sounds->Play(GPathUtil::Get()->BuildSoundBattle(row->CastingSound), true, -1);
    m_CastingEffect = GSpellResHelper::PlayEffect(GetUnit(), row->CastingEffect, row->CastingEffectpos, true, true,
                                                  engine::Vector3::one());
  }
  ReportBegin();
}

void GSpellStateCastLoop::Update() {
  if (m_isComplete) SpellStateCtrl()->Change(eSpellState::CastEnd);
}

void GSpellStateCastLoop::OnEnd() {
  // Ends the change first: the next phase has begun before the casting stops.
  ReportEnd();
  StopCastingRes();
  GUnit* unit = GetUnit();
  if (unit && unit->IsAvatar()) GHandWindows::Get().OnCastingEnd();
}

void GSpellStateCastLoop::StopCastingRes() {
  if (m_CastingSound) {
    if (GSoundMgr* sounds = GSoundMgr::Get()) sounds->Stop(m_CastingSound.Get());
    // Dropping the references makes a second call do nothing.
    m_CastingSound = nullptr;
  }
  if (m_CastingEffect) {
    if (GEffectMgr* effects = GEffectMgr::Get()) effects->LoopRemove(m_CastingEffect.Get(), 2.0f);
    m_CastingEffect = nullptr;
  }
}
