/*
 * Starts the chosen sound through the sound manager, which may be absent, and holds on to the
 * source of a looping sound alone.
 */
#include "presentation/sound/GSoundPlay.h"

#include "engine/audio/AudioSource.h"
#include "presentation/sound/GSoundMgr.h"

void GSoundPlay::Play() {
  if (!soundObj || instanceObj) return;
  GSoundMgr* mgr = GSoundMgr::Get();
  if (!mgr) return;
  engine::AudioSource* source = mgr->Play(soundObj, loop, -1);
  // A one-shot source is not kept, so OnDisable finds nothing to stop and leaves it to the
  // manager.
  if (loop) instanceObj.Reset(source);
}

void GSoundPlay::OnDisable() {
  if (engine::AudioSource* source = instanceObj.Get()) source->Stop();
}
