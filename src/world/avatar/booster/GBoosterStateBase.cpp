/*
 * Shared playback for the booster states. A state's OnBegin hands PlayRes one resource list, the
 * looping effects and sounds are kept in two lists, and StopRes, reached from both OnEnd and
 * Destroy, lets them go.
 */
#include "world/avatar/booster/GBoosterStateBase.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "world/avatar/GAvatarItemBooster.h"

bool GBoosterStateBase::Destroy() {
  // Covers a state destroyed without having ended; after OnEnd the lists are already empty and
  // this does nothing.
  StopRes();
  return GStateBase::Destroy();
}

void GBoosterStateBase::OnEnd() {
  StopRes();
  ReportEnd();
}

GAvatarItemBooster* GBoosterStateBase::GetOwner() {
  // Looked up on first use and then cached; the result is null as long as no controller is set.
  if (!m_Owner && m_stateCtrl) m_Owner = m_stateCtrl->GetOwner<GAvatarItemBooster>();
  return m_Owner;
}

void GBoosterStateBase::PlayRes(const std::vector<GBoosterResInfo>& list, bool isLoop) {
  for (const GBoosterResInfo& info : list) {
    if (info.m_FxPrefab) {
      engine::GameObject* node = info.m_FxAttachNode.Get();
      if (isLoop) {
        GEffect* effect = GEffectMgr::Get()->Play(info.m_FxPrefab, node, engine::Vector3::zero(), engine::Vector3::one(), true);
        if (effect) m_EffectList.emplace_back(effect);
      } else {
        GEffectMgr::Get()->Play(info.m_FxPrefab, node, engine::Vector3::zero(), engine::Vector3::zero(), false);
      }
    }
    if (info.m_SoundPrefab) {
      engine::AudioSource* sound = GSoundMgr::Get()->Play(info.m_SoundPrefab, isLoop, -1);
      if (isLoop && sound) m_SoundList.emplace_back(sound);
    }
  }
}

void GBoosterStateBase::StopRes() {
  // A kept effect may already be destroyed, so its Ref is resolved and tested first.
  for (const auto& e : m_EffectList)
    if (GEffect* effect = e.Get()) GEffectMgr::Get()->LoopRemove(effect, kLoopRemoveDelay);
  m_EffectList.clear();
  for (const auto& s : m_SoundList)
    if (engine::AudioSource* sound = s.Get()) GSoundMgr::Get()->Stop(sound);
  m_SoundList.clear();
}
