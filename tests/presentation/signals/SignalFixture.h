#pragma once
// Signal test fixture: a world object whose model plays named clips, the
// effect and sound managers with the game camera on (signal sounds are heard
// then), and helpers that make cues, their effect and sound templates, and
// banks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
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

class SignalTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A world object named `name` with a model that has the clips (name, length).
  ListeningObject* MakeOwner(const std::string& name, const std::vector<std::pair<std::string, float>>& clips);
  // The controller of `owner`, given the expanded bank and driven each frame.
  GSignal_Ctrl& Attach(ListeningObject* owner, const GSignal_BkData& bank);

  // An effect template (2 s long) or a sound template (a clip of 10 s).
  static std::shared_ptr<engine::ObjectTemplate> Template(const std::string& name);
  static std::shared_ptr<engine::ObjectTemplate> SoundTemplate(const std::string& name);
  static std::shared_ptr<GSignal_EventData> Event(eEventType type, float at);
  static std::shared_ptr<GSignal_EffectData> Effect(const std::string& name, float at, bool withAniEnd = false,
                                                    eWrapMode wrap = eWrapMode::Once);
  static std::shared_ptr<GSignal_SoundData> Sound(const std::string& name, float at, eWrapMode wrap = eWrapMode::Once,
                                                  float duration = 0);
  // A bank component on a scene object of its own.
  GSignal_BkData& Bank();

  // The names of the effects playing, in play order.
  static std::vector<std::string> PlayingEffects();
  // The sound manager's sources that are playing.
  static std::vector<engine::AudioSource*> PlayingSounds();
  // Steps frames one at a time, noting each sound that starts ("Play <name>",
  // " loop" for a looping one) and its source.
  void StepNotingSounds(int frames, float dt);

  std::vector<std::string> m_soundLog;
  std::vector<engine::Ref<engine::AudioSource>> m_played;
  std::vector<std::unique_ptr<GSignal_Ctrl>> m_ctrls;
};

}  // namespace signaltest
