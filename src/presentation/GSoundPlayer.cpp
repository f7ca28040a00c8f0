#include "presentation/GSoundPlayer.h"

#include "engine/audio/AudioSource.h"

namespace {
GSoundPlayer* g_SoundPlayer = nullptr;
}  // namespace

GSoundPlayer& GSoundPlayer::Get() {
  static GSoundPlayer none;
  return g_SoundPlayer ? *g_SoundPlayer : none;
}
void GSoundPlayer::Set(GSoundPlayer* player) { g_SoundPlayer = player; }

bool GSoundPlayer::IsEnable() { return false; }
bool GSoundPlayer::IsCanSignalPlay(GObject*) { return false; }
engine::Ref<engine::AudioSource> GSoundPlayer::PlaySignalSound(GObject*, const std::shared_ptr<engine::ObjectTemplate>&,
                                                               bool, float) {
  return {};
}
void GSoundPlayer::Stop(const engine::Ref<engine::AudioSource>& audio) {
  if (engine::AudioSource* source = audio.Get()) source->Stop();
}
void GSoundPlayer::PreLoad(const GSignal_SoundData&, int) {}
engine::Behaviour* GSoundPlayer::GetRoutineHost() { return nullptr; }
