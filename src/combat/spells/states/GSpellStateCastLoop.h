#pragma once
// The cast goes on: the loop clip with the looping casting sound and effect, until the fire
// (or a cancel or another spell) ends it; without its clip the phase moves on to the cast's end.
// Leaving it stops the sound, hands the effect to the delayed removal and frees the avatar's
// card hand.

#include "combat/spells/states/GSpellStateBase.h"
#include "engine/Object.h"

class GEffect;
namespace engine {
class AudioSource;
}

class GSpellStateCastLoop : public GSpellStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;
  void OnEnd() override;
  // Stops the casting sound and hands the casting effect to the delayed removal.
  void StopCastingRes();

 private:
  bool m_isComplete = false;
  engine::Ref<GEffect> m_CastingEffect;
  engine::Ref<engine::AudioSource> m_CastingSound;
};
