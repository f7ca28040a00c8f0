#pragma once
// Signal test fixture: a world object whose model plays named clips, an
// effect player and a sound player that record what the cues ask of them,
// and helpers that make cues and banks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/GEffectPlayer.h"
#include "presentation/GSoundPlayer.h"
#include "presentation/signals/GSignal_BkData.h"
#include "presentation/signals/GSignal_Ctrl.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "presentation/signals/GSignal_EventData.h"
#include "presentation/signals/GSignal_Manager.h"
#include "presentation/signals/GSignal_MgrBackUp.h"
#include "presentation/signals/GSignal_SoundData.h"
#include "support/EngineTest.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GObject.h"

namespace signaltest {

// The model: clips by name, and a socket control with the sockets asked for.
class ClipModel : public GCharacterRes {
 public:
  std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) override {
    auto it = clips.find(info.m_AnimationName);
    return it == clips.end() ? nullptr : it->second;
  }
};

// A world object that writes down the events it hears with the signal time.
class ListeningObject : public GObject {
 public:
  GSignal_Ctrl* ctrl = nullptr;
  std::vector<std::string> heard;
  std::vector<std::shared_ptr<GSEvent_Base>> payloads;
  void OnSignalEvent(eEventType type, const GSEvent_Base* data) override;
};

// Runs the controller once per frame, after every Update (as the motion control does).
class SignalDriver : public engine::Behaviour {
 public:
  GSignal_Ctrl* ctrl = nullptr;
  void LateUpdate() override {
    if (ctrl) ctrl->Update();
  }
};

class FakeEffect : public engine::Behaviour {};

class RecordingEffects : public GEffectPlayer {
 public:
  std::vector<std::string> log;
  EffectRef Play(const std::shared_ptr<engine::ObjectTemplate>& performer, GSignal_EffectData& signal,
                 const engine::Vector3& scale, float insertTime, bool isLoop) override;
  void Remove(const EffectRef& effect) override;
  void Clear() override { log.push_back("Clear"); }
  void PreLoad(const GSignal_EffectData& signal, int count) override;
  // The effects played and not removed.
  std::vector<engine::GameObject*> Alive() const;

 private:
  std::vector<engine::Ref<engine::GameObject>> m_made;
};

class RecordingSounds : public GSoundPlayer {
 public:
  bool enabled = true;
  bool canPlay = true;
  engine::Behaviour* host = nullptr;
  std::vector<engine::Ref<engine::AudioSource>> played;
  std::vector<std::string> log;
  bool IsEnable() override { return enabled; }
  bool IsCanSignalPlay(GObject* owner) override { return canPlay && owner; }
  engine::Ref<engine::AudioSource> PlaySignalSound(GObject* owner, const std::shared_ptr<engine::ObjectTemplate>& performer,
                                                   bool loop, float volume) override;
  void PreLoad(const GSignal_SoundData& signal, int count) override;
  engine::Behaviour* GetRoutineHost() override { return host; }
};

class SignalTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A world object named `name` with a model that has the clips (name, length).
  ListeningObject* MakeOwner(const std::string& name, const std::vector<std::pair<std::string, float>>& clips);
  // The controller of `owner`, given the expanded bank and driven each frame.
  GSignal_Ctrl& Attach(ListeningObject* owner, const GSignal_BkData& bank);

  static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name);
  static std::shared_ptr<GSignal_EventData> Event(eEventType type, float at);
  static std::shared_ptr<GSignal_EffectData> Effect(const std::string& name, float at, bool withAniEnd = false,
                                                    eWrapMode wrap = eWrapMode::Once);
  static std::shared_ptr<GSignal_SoundData> Sound(const std::string& name, float at, eWrapMode wrap = eWrapMode::Once,
                                                  float duration = 0);
  // A bank component on a scene object of its own.
  GSignal_BkData& Bank();

  RecordingEffects m_effects;
  RecordingSounds m_sounds;
  std::vector<std::unique_ptr<GSignal_Ctrl>> m_ctrls;
};

}  // namespace signaltest
