#include "presentation/signals/GSignal_SoundData.h"

#include "core/GLog.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GSoundMgr.h"
#include "world/objects/GObject.h"

namespace {
// Stops, after `seconds` of game time, the source that this play started.
engine::Routine StopLoopSound(engine::Ref<engine::AudioSource> audio, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (!audio.IsNull() && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(audio.Get());
}
}  // namespace

std::shared_ptr<GSignal_SoundData> GSignal_SoundData::CopyOf(const GSignal_SoundData& stored) {
  auto live = std::make_shared<GSignal_SoundData>();
  live->m_Signal = stored.m_Signal;
  live->m_Pitch = stored.m_Pitch;
  live->m_PlayOnceInRoopMotion = stored.m_PlayOnceInRoopMotion;
  return live;
}

void GSignal_SoundData::Reset() {
  if (m_PlayOnceInRoopMotion) MyAudio = nullptr;
}

void GSignal_SoundData::CallAction() {
  GSignal_BaseData::CallAction();
  const bool loop = m_Signal->m_WrapMode == eWrapMode::Loop;
  if (!MyAudio.IsNull() && m_PlayOnceInRoopMotion) return;
  GObject* owner = Onwer();
  if (!owner) GLog::LogWarning("SoundSignal's owner is null");
  GSoundMgr* sounds = GSoundMgr::Get();
  if (!sounds || !sounds->IsCanSignalPlay(owner)) return;
  MyAudio.Reset(sounds->PlaySignalSound(owner, m_Signal->m_Performer, loop, m_Pitch));
  // The stop belongs to this play: a later play of the cue keeps its own full
  // duration, and this one ends on time even if the cue is fired again.
  if (loop && !MyAudio.IsNull()) sounds->StartCoroutine(StopLoopSound(MyAudio, m_Signal->m_Duration));
}

void GSignal_SoundData::Stop() {
  GSignal_BaseData::Stop();
  if (!MyAudio.IsNull() && GSoundMgr::IsSafe()) GSoundMgr::Get()->Stop(MyAudio.Get());
}
