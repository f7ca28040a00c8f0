#pragma once
// The player of every sound but the music: interface, battle, voice and signal
// sounds, each an instance of a template that carries an audio source.
//
// Contract:
// - The manager is itself the template pool of its sounds; every instance in
//   use is a child of the manager's object. A play returns the instance's audio
//   source, or null: when sounds are switched off (silently), when the template
//   cannot be had, has no audio source or no clip (a warning each).
// - A volume from 0 to 1 inclusive is set on the source; any other value gives
//   it the template's own volume (callers pass -1 for that), whatever an
//   earlier play of the pooled instance set.
// - Each frame the instances whose audio has stopped (or is paused) go back to
//   the pool. Stop stops one source (its instance goes back the next frame);
//   StopAll hands every instance back at once.
// - Sounds of ordinary monsters are limited: at most 7 monsters carry such
//   sounds at a time, at most 3 of one kind. Their records leave with the
//   sound's end, with StopAll and with Destroy (which also destroys every
//   pooled instance); records whose instance is gone are dropped before a count.
// - Kept across scene loads, made on first use. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GSingletoneByPrefabPool.h"
#include "startup/GPrefabPool.h"

namespace engine {
class AudioSource;
}
class GObject;
class GSignal_SoundData;

class GSoundMgr : public GSingletoneByPrefabPool<GSoundMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
 public:
  // Per monster kind (table id), per monster (object id), the sounds it carries.
  using MonsterSounds = std::map<int32_t, std::map<uint64_t, std::vector<engine::Ref<engine::GameObject>>>>;

  static constexpr int kMaxLimitedMonsters = 7;
  static constexpr int kMaxLimitedPerKind = 3;

  int m_MonsterPlayLimit = 0;  // not read
  int m_GlobalPlayLimit = 0;   // not read
  bool m_IsEnable = true;
  MonsterSounds m_MonsterPlayLimitList;

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  engine::AudioSource* Play(const std::string& soundPath, bool isLoop, float volume);
  engine::AudioSource* Play(const Template& sourceSoundObj, bool isLoop, float volume);

  // An animation signal's sound for a world object; a once sound of a monster
  // goes through the monster limits.
  engine::AudioSource* PlaySignalSound(GObject* targetObj, const Template& sourceSoundObj, bool isLoop, float volume);
  engine::AudioSource* MonsterSoundPlay(GObject* targetObj, const Template& sourceSoundObj, bool isLoop, float volume);
  // Whether the object's signal sounds are heard now: a missing object, a lobby
  // player, an interface character, or anything while the game camera is on.
  bool IsCanSignalPlay(GObject* targetObj);

  void Stop(engine::AudioSource* audioSource);
  void StopAll();
  void SetEnable(bool isEnable) { m_IsEnable = isEnable; }
  bool IsEnable() const { return m_IsEnable; }
  // Two instances of each template of the pool's pre-load list.
  using GPrefabPool::PreLoad;
  void PreLoad(const Template& sourceSoundObj, int preCreateCount);
  void PreLoad(const GSignal_SoundData& signal, int preCreateCount);
  // Destroys every pooled instance (the manager stays) and forgets the monster records.
  void Destroy() override;

  bool IsExpired(const Item& objItem) override;
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;
  void OnDestroyItem(const Item& destroyItem) override;

 protected:
  engine::AudioSource* StartInstance(engine::GameObject* instance, bool isLoop, float volume);
  engine::AudioSource* PlayTemplate(const Template& sourceSoundObj, bool isLoop, float volume);
  // Takes the instance out of the monster records; true when it was in them.
  bool ForgetMonsterSound(const engine::GameObject* instance);
  // Drops the records whose instance was destroyed, and entries left empty.
  void DropGoneMonsterSounds();

 private:
  // The volume each instance's template gave it, by instance id: a play that
  // keeps the template's volume gets it back after a play that set another.
  std::map<int32_t, float> m_TemplateVolume;
};
