/*
 * Forwards sound requests to the sound manager, looked up on each call. When there is none, the
 * questions answer false, playing gives an empty reference, and stopping or pre-creating does
 * nothing.
 */
#include "presentation/GSoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "presentation/sound/GSoundMgr.h"

namespace {
// A borrowed pointer; the caller of Set must reset it before destroying the player.
GSoundPlayer* g_SoundPlayer = nullptr;
}  // namespace

GSoundPlayer& GSoundPlayer::Get() {
  static GSoundPlayer manager;
  return g_SoundPlayer ? *g_SoundPlayer : manager;
}
void GSoundPlayer::Set(GSoundPlayer* player) { g_SoundPlayer = player; }

bool GSoundPlayer::IsEnable() {
  GSoundMgr* mgr = GSoundMgr::Get();
  return mgr && mgr->IsEnable();
}
bool GSoundPlayer::IsCanSignalPlay(GObject* owner) {
  GSoundMgr* mgr = GSoundMgr::Get();
  return mgr && mgr->IsCanSignalPlay(owner);
}
engine::Ref<engine::AudioSource> GSoundPlayer::PlaySignalSound(GObject* owner,
                                                               const std::shared_ptr<engine::ObjectTemplate>& performer,
                                                               bool loop, float volume) {
  GSoundMgr* mgr = GSoundMgr::Get();
  // A null source from the manager and a missing manager look the same to the caller: an empty
  // reference.
  return engine::Ref<engine::AudioSource>(mgr ? mgr->PlaySignalSound(owner, performer, loop, volume) : nullptr);
}
void GSoundPlayer::Stop(const engine::Ref<engine::AudioSource>& audio) {
  if (GSoundMgr* mgr = GSoundMgr::Get()) mgr->Stop(audio.Get());
}
void GSoundPlayer::PreLoad(const GSignal_SoundData& signal, int count) {
  if (GSoundMgr* mgr = GSoundMgr::Get()) mgr->PreLoad(signal, count);
}
// The manager is itself the behaviour, so routines started on it depend on its lifetime. Callers
// must test for null.
engine::Behaviour* GSoundPlayer::GetRoutineHost() { return GSoundMgr::Get(); }
