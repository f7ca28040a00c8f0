/*
 * Passes a scene's music to GBgmMgr unforced, so it waits for the scene-load notice if another
 * track is current.
 */
#include "presentation/sound/GBgmPlay.h"

#include "engine/audio/AudioSource.h"
#include "presentation/sound/GBgmMgr.h"

void GBgmPlay::Play(engine::AudioSource* audioSource) {
  engine::AudioSource* source = audioSource ? audioSource : m_audioSource.Get();
  GBgmMgr* mgr = GBgmMgr::Get();
  if (!mgr) return;
  if (source)
    mgr->Play(source, false);
  else
    mgr->Stop(true);
}

void GBgmPlay::Stop() {
  if (GBgmMgr* mgr = GBgmMgr::Get()) mgr->Stop(true);
}
