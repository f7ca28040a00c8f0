/*
 * Plays the cues of one animation at a time against a timer. AddData collects managers by
 * animation name and SetOwner binds them to a world object; Change then selects the current
 * manager and restarts the timer, and Update passes it the clip time every frame. Reset and Exit
 * end the current cues, but Reset also lets go of the manager. Initialize has to run first,
 * because it reads the editor mode that turns most of the other methods into no-ops.
 */
#include "presentation/signals/GSignal_Ctrl.h"

#include "core/GLog.h"
#include "core/GUtil_Env.h"
#include "engine/anim/AnimationClip.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_Manager.h"
#include "presentation/signals/GSignal_SoundData.h"
#include "presentation/sound/GSoundMgr.h"
#include "world/animation/GAnimPlayInfo.h"
#include "world/objects/GObject.h"

void GSignal_Ctrl::Initialize() {
  m_IsEdit = GUtil::IsEditorMode();
  Destroy();
  m_Timer.Initialize(1.0f);
}

// The owner is kept; what goes is the current animation and the collected managers.
void GSignal_Ctrl::Destroy() {
  m_CurSignal.reset();
  m_AnimClip.reset();
  m_IsLoop = false;
  m_ClipLength = 0;
  m_NowTime = 0;
  m_Data.clear();
}

void GSignal_Ctrl::AddData(const GSignalManagerMap& data, int preLoadCnt) {
  if (m_IsEdit) return;
  for (const auto& [name, manager] : data) {
    // The manager already held stays and the new one is dropped with a warning.
    if (m_Data.contains(name)) {
      GLog::LogWarning("This Key is Already in Container. Key :{0}", name);
      continue;
    }
    m_Data.insert_or_assign(name, manager);
  }
  // Covers all managers held, including those from earlier AddData calls.
  PreLoad(preLoadCnt);
}

void GSignal_Ctrl::PreLoad(int loadCnt) {
  if (m_IsEdit || loadCnt == 0) return;
  GEffectMgr* effects = GEffectMgr::Get();
  GSoundMgr* sounds = GSoundMgr::Get();
  for (const auto& [name, manager] : m_Data) {
    if (!manager) continue;
    for (const auto& cue : manager->m_ListSignal) {
      // A null cue fails both casts and is passed over, as is an event cue, which has nothing to
      // preload here.
      if (auto* effect = dynamic_cast<const GSignal_EffectData*>(cue.get())) {
        if (effects) effects->PreLoad(*effect, loadCnt);
      } else if (auto* sound = dynamic_cast<const GSignal_SoundData*>(cue.get())) {
        if (sounds) sounds->PreLoad(*sound, loadCnt);
      }
    }
  }
}

void GSignal_Ctrl::SetOwner(GObject* owner) {
  if (m_IsEdit) return;
  if (GObject* current = m_Owner.Get(); current && current->IsEqual(owner)) return;
  m_Owner.Reset(owner);
  for (const auto& [name, manager] : m_Data) {
    if (!manager) {
      GLog::LogWarning("Signal Manager is Empty.");
      continue;
    }
    manager->ChangeOnwer(owner);
  }
}

void GSignal_Ctrl::Change(const std::string& animName, bool isLoop) {
  if (m_IsEdit) return;
  // The outgoing manager needs the time at which its animation was left, so this must come before
  // the timer restarts below.
  if (m_CurSignal) m_CurSignal->ChangeStopSignal(m_Timer.GetTime());
  auto it = m_Data.find(animName);
  m_CurSignal = it == m_Data.end() ? nullptr : it->second;
  // For an animation without cues the controller goes idle: Update returns at once until a later
  // Change finds a manager.
  if (!m_CurSignal) return;
  m_IsLoop = isLoop;
  m_CurSignal->Reset();
  m_Timer.Reset(1.0f);
  GObject* owner = m_Owner.Get();
  m_AnimClip = owner ? owner->CallAniClip(GAnimPlayInfo(animName, isLoop)) : nullptr;
  if (!m_AnimClip) {
    GLog::LogWarning("AnimClip is Empty. Owner : {0}, AniName : {1}", owner ? owner->GetName() : std::string(), animName);
    return;
  }
  m_ClipLength = m_AnimClip->length;
}

void GSignal_Ctrl::Update() {
  if (m_IsEdit || !m_CurSignal) return;
  const float t = m_Timer.Update();
  m_NowTime = t;
  // m_NowTime was taken before the restart, so the last cues of a lap are not lost. With a clip of
  // 1.0 s and t at 1.02, the timer restarts but the manager still gets 1.02, which is past a cue
  // at 0.99.
  if (t >= m_ClipLength && m_IsLoop) m_Timer.Reset(1.0f);
  // The manager is held for the call: a cue's receiver may change the animation.
  std::shared_ptr<GSignal_Manager> current = m_CurSignal;
  current->CallSignal(m_NowTime);
}

void GSignal_Ctrl::Reset() {
  if (m_IsEdit) return;
  if (m_CurSignal) {
    // Moving the pointer out leaves no current manager while the cues end, and the local copy
    // keeps the manager alive for the call. The time is read before the timer restarts.
    std::shared_ptr<GSignal_Manager> current = std::move(m_CurSignal);
    current->ExitSignal(m_Timer.GetTime());
  }
  m_Timer.Reset(1.0f);
  m_NowTime = 0;
  m_ClipLength = 0;
}

void GSignal_Ctrl::Exit() {
  if (m_IsEdit) return;
  // The manager stays current, so Update goes on feeding it after this call.
  if (std::shared_ptr<GSignal_Manager> current = m_CurSignal) current->ExitSignal(m_Timer.GetTime());
}

int GSignal_Ctrl::GetSignalEventAmount(eEventType type) const {
  if (m_IsEdit || !m_CurSignal) return 0;
  return m_CurSignal->GetEventCount(type);
}
