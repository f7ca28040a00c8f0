#pragma once
// A sound cue: at its time the sound template plays on the owner through the
// sound manager, once or looping for the cue's duration. `m_Pitch` is the
// volume. With `m_PlayOnceInRoopMotion` the sound plays once per start of the
// animation, not again on each pass of a looping one.

#include <memory>

#include "engine/Object.h"
#include "presentation/signals/GSignal_BaseData.h"

namespace engine {
class AudioSource;
}

class GSignal_SoundData : public GSignal_BaseData {
 public:
  GSignal_SoundData() { m_Signal->m_Type = eType::Sound; }
  // A live copy of a stored cue: the SignalData shared, the values copied.
  static std::shared_ptr<GSignal_SoundData> CopyOf(const GSignal_SoundData& stored);

  void Reset() override;
  void CallAction() override;
  void Stop() override;

  float m_Pitch = 1;
  bool m_PlayOnceInRoopMotion = false;
  engine::Ref<engine::AudioSource> MyAudio;  // not stored: the source this cue started last
};
