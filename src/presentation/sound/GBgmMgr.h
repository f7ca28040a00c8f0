#pragma once
// The background music: one track at a time.
//
// Contract:
// - A request makes a track (from a template under "Sound/BGM/", or as a copy
//   of a scene's music object) under the manager's object. With no track
//   playing it fades in at once; otherwise it waits: a forced request fades
//   the current track out at once, destroys it and fades the new one in; any
//   other waits for the scene-load notice (OnSceneLoadComplete) first.
// - At most one track waits; a newer request, or Stop, stops and destroys the
//   one that waited.
// - While music is switched off every request returns false and is lost;
//   switching it on does not bring one back (TogglePlay(true) fades the current
//   track in again from its start).
// - Tracks are children of the manager, which is kept across scene loads and
//   made on first use. Main thread only.

#include <cstdint>
#include <string>

#include "core/GSingletoneByComponent.h"

namespace engine {
class AudioSource;
}
class GBgmObj;

class GBgmMgr : public GSingletoneByComponent<GBgmMgr> {
 public:
  enum class State : int32_t {
    None = 0,
    FadeIn = 1,
    BgmChange = 2,
    FadeOut = 3,
    Play = 4,
    SceneLoadWait = 5,
    SceneLoadFinish = 6,
    Max = 7,
  };

  State m_State = State::None;
  engine::Ref<GBgmObj> m_CurrentBgm;
  engine::Ref<GBgmObj> m_RequestBgm;
  bool m_IsEnable = true;

  bool Play(const std::string& strSoundResName, bool isForce);
  bool Play(engine::AudioSource* audioSource, bool isForce);
  void Stop(bool isFadeOut);
  void Pause(bool isPause);
  void TogglePlay(bool bPlay);
  void OnSceneLoadComplete();
  void SetEnable(bool isEnable) { m_IsEnable = isEnable; }
  bool IsEnable() const { return m_IsEnable; }
  GBgmObj* GetCurrentBgm() const { return m_CurrentBgm.Get(); }
  State GetState() const { return m_State; }
  bool IsEqualSound(engine::AudioSource* audioSource);

  void Update() override;

 private:
  void ChangeBgm(GBgmObj* newBgm, bool isForce);
  void ChangeState(State state);
  void TakeRequest();
  void DropRequest();
  static void StopAndDestroy(GBgmObj* bgm);
  // The track made from a scene's music object: its audio source and fades.
  GBgmObj* CopyTrack(engine::AudioSource* audioSource);
};
