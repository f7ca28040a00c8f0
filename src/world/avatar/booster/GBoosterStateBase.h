#pragma once
// The base of a booster's states: the owner, and the effects and sounds a
// state plays from one of the booster's resource lists (the looping ones kept
// and stopped when the state ends; one-shot ones left to finish).

#include <vector>

#include "core/GStateBase.h"
#include "engine/Object.h"
#include "world/avatar/booster/eBoosterState.h"

class GAvatarItemBooster;
class GEffect;
struct GBoosterResInfo;
namespace engine {
class AudioSource;
}

class GBoosterStateBase : public GStateBase<eBoosterState> {
 public:
  static constexpr float kLoopRemoveDelay = 2.0f;

  bool Destroy() override;
  void OnEnd() override;

  GAvatarItemBooster* GetOwner();
  void PlayRes(const std::vector<GBoosterResInfo>& list, bool isLoop);
  void StopRes();
  const std::vector<engine::Ref<GEffect>>& GetEffectList() const { return m_EffectList; }
  const std::vector<engine::Ref<engine::AudioSource>>& GetSoundList() const { return m_SoundList; }

 protected:
  std::vector<engine::Ref<GEffect>> m_EffectList;
  std::vector<engine::Ref<engine::AudioSource>> m_SoundList;

 private:
  GAvatarItemBooster* m_Owner = nullptr;
};
