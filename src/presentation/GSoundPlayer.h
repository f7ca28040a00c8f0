#pragma once
// What the signal cues ask of the sound manager: whether sounds are on,
// whether a world object's signal sounds may be heard now, playing a sound
// template on it, stopping a source, pre-creating instances, and the
// behaviour that runs the timed stops of looping signal sounds.
//
// Get() answers a player whose operations go to the sound manager (GSoundMgr,
// made on first use), unless a test set a player of its own with Set
// (Set(nullptr) goes back to the manager). While the singletons are being
// destroyed it answers with sounds off and plays nothing. Main thread only.

#include <memory>

#include "engine/Object.h"

class GObject;
class GSignal_SoundData;
namespace engine {
class AudioSource;
class Behaviour;
class ObjectTemplate;
}  // namespace engine

class GSoundPlayer {
 public:
  virtual ~GSoundPlayer() = default;

  static GSoundPlayer& Get();
  static void Set(GSoundPlayer* player);

  // The sound switch (off: signal sound cues are not even queued).
  virtual bool IsEnable();
  // Whether the owner's signal sounds may be heard now (the game camera is on,
  // or the owner is a lobby or interface character).
  virtual bool IsCanSignalPlay(GObject* owner);
  // Plays the sound template on the owner at `volume`; the source, or none.
  virtual engine::Ref<engine::AudioSource> PlaySignalSound(GObject* owner,
                                                           const std::shared_ptr<engine::ObjectTemplate>& performer,
                                                           bool loop, float volume);
  virtual void Stop(const engine::Ref<engine::AudioSource>& audio);
  // Pre-creates `count` instances of the signal's performer template when it
  // has no pool yet.
  virtual void PreLoad(const GSignal_SoundData& signal, int count);
  // The behaviour on which timed stops run (the sound manager's own); null: none.
  virtual engine::Behaviour* GetRoutineHost();
};
