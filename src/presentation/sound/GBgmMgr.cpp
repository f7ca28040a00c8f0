/*
 * Runs the music as a small state machine over two references, the current track and the waiting
 * one. Both Play overloads make a track and hand it to ChangeBgm, which fades it in or parks it as
 * the request. ChangeState carries out the entry action of a state, and Update moves on once the
 * current track reports its fade finished. A forced change runs FadeOut, BgmChange, FadeIn, Play;
 * an unforced one first passes SceneLoadWait and SceneLoadFinish.
 */
#include "presentation/sound/GBgmMgr.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/GBgmObj.h"
#include "startup/GPrefabTool.h"

bool GBgmMgr::Play(const std::string& strSoundResName, bool isForce) {
  if (!m_IsEnable) return false;
  GPrefabTool* tool = GPrefabTool::Get();
  GBgmObj* bgm = tool ? tool->AllocPrefab<GBgmObj>(strSoundResName, transform()) : nullptr;
  if (!bgm) {
    GLog::LogWarning("bgm sound resource load fail. {0} ", strSoundResName);
    return false;
  }
  ChangeBgm(bgm, isForce);
  return true;
}

bool GBgmMgr::Play(engine::AudioSource* audioSource, bool isForce) {
  if (!m_IsEnable) return false;
  if (engine::IsNullOrDestroying(audioSource)) {
    GLog::LogWarning("bgm play fail. audioSource is null.");
    return false;
  }
  // Keeps a track running when the next scene names the same clip. The comparison is by clip name
  // and with the current track alone, not with a waiting one.
  if (IsEqualSound(audioSource)) return false;
  GBgmObj* bgm = CopyTrack(audioSource);
  if (!bgm) {
    GLog::LogWarning("bgm play fail. find GBgmObj component fail. {0}", audioSource->gameObject()->GetName());
    return false;
  }
  ChangeBgm(bgm, isForce);
  return true;
}

// The copy hangs under the manager, so it does not go away with the scene that holds the source
// object. Null when that object has no GBgmObj, since the fade time comes from there.
GBgmObj* GBgmMgr::CopyTrack(engine::AudioSource* audioSource) {
  engine::GameObject* source = audioSource->gameObject();
  auto* sourceBgm = source->GetComponent<GBgmObj>();
  if (!sourceBgm) return nullptr;
  engine::ConstructionScope scope;
  engine::GameObject* copy = engine::GameObject::Create(source->GetName(), transform());
  auto* audio = copy->AddComponent<engine::AudioSource>();
  audio->clip = audioSource->clip;
  audio->volume = audioSource->volume;
  audio->loop = audioSource->loop;
  audio->playOnAwake = audioSource->playOnAwake;
  audio->mute = audioSource->mute;
  audio->pitch = audioSource->pitch;
  audio->spatialBlend = audioSource->spatialBlend;
  auto* bgm = copy->AddComponent<GBgmObj>();
  bgm->m_fadeTime = sourceBgm->m_fadeTime;
  return bgm;
}

bool GBgmMgr::IsEqualSound(engine::AudioSource* audioSource) {
  GBgmObj* current = m_CurrentBgm.Get();
  engine::AudioSource* currentSource = current ? current->GetAudioSource() : nullptr;
  if (!currentSource || !currentSource->clip || engine::IsNullOrDestroying(audioSource) || !audioSource->clip)
    return false;
  return currentSource->clip->name == audioSource->clip->name;
}

void GBgmMgr::StopAndDestroy(GBgmObj* bgm) {
  if (!bgm) return;
  if (engine::AudioSource* source = bgm->GetAudioSource()) source->Stop();
  if (GPrefabTool* tool = GPrefabTool::Get())
    tool->DestroyObj(bgm->gameObject());
  else
    engine::Object::Destroy(bgm->gameObject());
}

void GBgmMgr::DropRequest() {
  StopAndDestroy(m_RequestBgm.Get());
  m_RequestBgm.Reset();
}

void GBgmMgr::ChangeBgm(GBgmObj* newBgm, bool isForce) {
  // With nothing to fade out, isForce makes no difference.
  if (!m_CurrentBgm) {
    m_CurrentBgm.Reset(newBgm);
    ChangeState(State::FadeIn);
    return;
  }
  // The check keeps a track that is already the request from being destroyed just before it is
  // stored again.
  if (m_RequestBgm.Get() != newBgm) DropRequest();
  m_RequestBgm.Reset(newBgm);
  ChangeState(isForce ? State::FadeOut : State::SceneLoadWait);
}

void GBgmMgr::ChangeState(State state) {
  // Set before the entry actions, because those can call ChangeState again through TakeRequest;
  // set afterwards, it would overwrite the newer state.
  m_State = state;
  switch (state) {
    case State::FadeIn:
      if (GBgmObj* current = m_CurrentBgm.Get()) current->Play(true);
      break;
    case State::FadeOut:
      // The waiting track may already be sounding, for instance through a copied playOnAwake; it
      // must be silent until its own fade in.
      if (GBgmObj* request = m_RequestBgm.Get())
        if (engine::AudioSource* source = request->GetAudioSource()) source->Stop();
      if (GBgmObj* current = m_CurrentBgm.Get())
        current->Stop(true);
      else
        TakeRequest();
      break;
    case State::BgmChange:
      StopAndDestroy(m_CurrentBgm.Get());
      TakeRequest();
      break;
    default:
      break;
  }
}

// The waiting track becomes the current one and fades in; with none waiting
// the music stops.
void GBgmMgr::TakeRequest() {
  m_CurrentBgm = m_RequestBgm;
  m_RequestBgm.Reset();
  ChangeState(m_CurrentBgm ? State::FadeIn : State::None);
}

void GBgmMgr::Update() {
  GBgmObj* current = m_CurrentBgm.Get();
  switch (m_State) {
    case State::FadeIn:
      if (!current)
        ChangeState(State::None);
      else if (current->IsFinish())
        ChangeState(State::Play);
      break;
    case State::FadeOut:
      if (!current)
        TakeRequest();
      else if (current->IsFinish())
        ChangeState(State::BgmChange);
      break;
    // Reached from OnSceneLoadComplete and left at the next Update, where the waiting track, if it
    // still exists, starts the fade out of the current one.
    case State::SceneLoadFinish:
      ChangeState(m_RequestBgm ? State::FadeOut : State::None);
      break;
    default:
      break;
  }
}

void GBgmMgr::OnSceneLoadComplete() {
  // A notice in another state is ignored, and so is one that comes while music is off: the request
  // then waits for the next notice.
  if (m_IsEnable && m_State == State::SceneLoadWait) ChangeState(State::SceneLoadFinish);
}

void GBgmMgr::Stop(bool isFadeOut) {
  if (!m_IsEnable || !m_CurrentBgm) return;
  // Dropped first so that the fade out ends in BgmChange with nothing to take over, which destroys
  // the track and leaves state None. Without a fade the track is merely silenced and stays
  // current, so a later Play still has to replace it.
  DropRequest();
  if (isFadeOut) {
    ChangeState(State::FadeOut);
  } else if (engine::AudioSource* source = m_CurrentBgm->GetAudioSource()) {
    source->Stop();
  }
}

void GBgmMgr::Pause(bool isPause) {
  if (!m_IsEnable) return;
  if (GBgmObj* current = m_CurrentBgm.Get()) current->Pause(isPause);
}

void GBgmMgr::TogglePlay(bool bPlay) {
  if (!m_IsEnable) return;
  GBgmObj* current = m_CurrentBgm.Get();
  engine::AudioSource* source = current ? current->GetAudioSource() : nullptr;
  if (!source) return;
  if (bPlay) {
    source->Stop();  // from the beginning, not where a pause left it
    current->Play(true);
  } else {
    // The state stays as it is: in state Play a finished fade does not destroy the track, and
    // TogglePlay(true) can start it again.
    current->Stop(true);
  }
}
