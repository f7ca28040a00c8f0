/*
 * Plays sounds on pooled instances and limits those of ordinary monsters. The Play overloads and
 * PlaySignalSound check the on/off switch, get an instance from the pool and end in StartInstance,
 * which sets volume and loop and starts the audio. MonsterSoundPlay also records the instance in
 * m_MonsterPlayLimitList, and IsExpired removes that record when the audio has ended, which frees
 * the monster's place. Whatever hands back or destroys instances in bulk must therefore clear the
 * records too.
 */
#include "presentation/sound/GSoundMgr.h"

#include "core/GLog.h"
#include "engine/audio/AudioSource.h"
#include "masterdata/types/Type_Monster.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/signals/GSignal_SoundData.h"
#include "world/monsters/GMonster.h"

void GSoundMgr::OnCreateInstance() { SetUpdateRequire(true); }

void GSoundMgr::OnDestroyInstance() {
  m_MonsterPlayLimitList.clear();
  GSingletoneByPrefabPool::OnDestroyInstance();
}

engine::AudioSource* GSoundMgr::StartInstance(engine::GameObject* instance, bool isLoop, float volume) {
  if (!instance) return nullptr;
  auto* source = instance->GetComponent<engine::AudioSource>();
  if (!source) {
    GLog::LogWarning("AudioSource not find. {0}", instance->GetName());
    return nullptr;
  }
  if (!source->clip) {
    GLog::LogWarning("AudioSource clip is null. {0}", instance->GetName());
    return nullptr;
  }
  // A pooled instance keeps the volume of its last play, so the template's own has to be put back:
  // with a template at 0.8, a play at 0.3 followed by one at -1 sounds at 0.8 again.
  if (volume >= 0.0f && volume <= 1.0f) {
    source->SetVolume(volume);
  } else if (auto it = m_TemplateVolume.find(instance->GetInstanceID()); it != m_TemplateVolume.end()) {
    source->SetVolume(it->second);
  }
  source->loop = isLoop;
  source->Play();
  return source;
}

engine::AudioSource* GSoundMgr::PlayTemplate(const Template& sourceSoundObj, bool isLoop, float volume) {
  if (!sourceSoundObj) {
    GLog::LogWarning("soundObj is null");
    return nullptr;
  }
  return StartInstance(AllocItem(sourceSoundObj, transform()), isLoop, volume);
}

engine::AudioSource* GSoundMgr::Play(const std::string& soundPath, bool isLoop, float volume) {
  if (!m_IsEnable) return nullptr;
  engine::GameObject* instance = AllocItem(soundPath, transform());
  if (!instance) {
    GLog::LogWarning("soundPath AllocItem fail");
    return nullptr;
  }
  return StartInstance(instance, isLoop, volume);
}

engine::AudioSource* GSoundMgr::Play(const Template& sourceSoundObj, bool isLoop, float volume) {
  if (!m_IsEnable) return nullptr;
  return PlayTemplate(sourceSoundObj, isLoop, volume);
}

engine::AudioSource* GSoundMgr::PlaySignalSound(GObject* targetObj, const Template& sourceSoundObj, bool isLoop,
                                                float volume) {
  if (!m_IsEnable || engine::IsNullOrDestroying(targetObj)) return nullptr;
  if (!sourceSoundObj) {
    GLog::LogWarning("soundObj is null");
    return nullptr;
  }
  // Looping sounds of monsters skip the limits and leave no record.
  if (!isLoop && targetObj->IsMonster()) return MonsterSoundPlay(targetObj, sourceSoundObj, false, volume);
  return PlayTemplate(sourceSoundObj, isLoop, volume);
}

engine::AudioSource* GSoundMgr::MonsterSoundPlay(GObject* targetObj, const Template& sourceSoundObj, bool isLoop,
                                                 float volume) {
  auto* monster = dynamic_cast<GMonster*>(targetObj);
  if (engine::IsNullOrDestroying(monster)) return nullptr;
  switch (monster->GetMonsterType()) {
    // These types are exempt: they play without being counted, even when the limits are reached.
    case Type_Monster::Boss:
    case Type_Monster::Raid:
    case Type_Monster::Kavra:
    case Type_Monster::Object: return PlayTemplate(sourceSoundObj, isLoop, volume);
    default: break;
  }
  // Must come before the counts, or records of destroyed instances would still take up places.
  DropGoneMonsterSounds();
  size_t monsters = 0;
  // Counts monsters, not sounds: one monster with three sounds adds 1. Kinds with 3, 3 and 1
  // monsters make 7, and the next sound is refused, even for a monster that is already recorded.
  for (const auto& [kind, byMonster] : m_MonsterPlayLimitList) monsters += byMonster.size();
  if (monsters >= kMaxLimitedMonsters) return nullptr;
  const int32_t kind = monster->GetTableIndex();
  // Looked up with find, since operator[] would leave an empty entry behind for a refused kind.
  if (auto it = m_MonsterPlayLimitList.find(kind);
      it != m_MonsterPlayLimitList.end() && it->second.size() >= kMaxLimitedPerKind)
    return nullptr;
  engine::AudioSource* source = PlayTemplate(sourceSoundObj, isLoop, volume);
  if (!source) return nullptr;
  // Recorded after the play has succeeded, so a failed one takes no place.
  m_MonsterPlayLimitList[kind][monster->GetObjectID()].emplace_back(source->gameObject());
  return source;
}

bool GSoundMgr::IsCanSignalPlay(GObject* targetObj) {
  // True for a missing object does not mean that a sound follows: PlaySignalSound still returns
  // null for it.
  if (engine::IsNullOrDestroying(targetObj) || targetObj->IsLobbyPlayer() || targetObj->IsUI3dCharacter()) return true;
  return GGameCameraManager::IsSafe() && GGameCameraManager::Get()->IsEanbleCamera();
}

void GSoundMgr::Stop(engine::AudioSource* audioSource) {
  if (engine::IsNullOrDestroying(audioSource)) {
    GLog::LogWarning("audio source is null!");
    return;
  }
  // The instance and its monster record stay until IsExpired next sees the source silent.
  audioSource->Stop();
}

void GSoundMgr::StopAll() {
  AllItemFree();
  m_MonsterPlayLimitList.clear();
}

void GSoundMgr::PreLoad(const Template& sourceSoundObj, int preCreateCount) { PreCreate(sourceSoundObj, preCreateCount); }

void GSoundMgr::PreLoad(const GSignal_SoundData& signal, int preCreateCount) {
  if (!signal.m_Signal->m_Performer) {
    GLog::LogWarning("Signal Name : '{0}' , Type :'{1}'", signal.m_Signal->m_Name, signal.m_Signal->m_Type);
    return;
  }
  PreLoad(signal.m_Signal->m_Performer, preCreateCount);
}

void GSoundMgr::Destroy() {
  GSingletoneByPrefabPool::Destroy();
  m_MonsterPlayLimitList.clear();
}

GSoundMgr::Item GSoundMgr::CreateItem(const Template& sourceObject, const std::any& customData) {
  Item item = GSingletoneByPrefabPool::CreateItem(sourceObject, customData);
  // Read at creation, before StartInstance can set another volume on the instance.
  if (engine::GameObject* go = item.Get())
    if (auto* source = go->GetComponent<engine::AudioSource>()) m_TemplateVolume[go->GetInstanceID()] = source->volume;
  return item;
}

void GSoundMgr::OnDestroyItem(const Item& destroyItem) {
  if (engine::GameObject* go = destroyItem.Get()) m_TemplateVolume.erase(go->GetInstanceID());
}

// More than a query: a true answer also drops the instance's monster record, so it should be asked
// when the instance is really about to go back to the pool. An instance without an audio source
// never expires.
bool GSoundMgr::IsExpired(const Item& objItem) {
  engine::GameObject* instance = objItem.Get();
  if (!instance) return false;
  auto* source = instance->GetComponent<engine::AudioSource>();
  if (!source || source->isPlaying()) return false;
  ForgetMonsterSound(instance);
  return true;
}

bool GSoundMgr::ForgetMonsterSound(const engine::GameObject* instance) {
  for (auto kind = m_MonsterPlayLimitList.begin(); kind != m_MonsterPlayLimitList.end(); ++kind) {
    for (auto monster = kind->second.begin(); monster != kind->second.end(); ++monster) {
      auto& sounds = monster->second;
      auto it = std::find_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.Raw() == instance; });
      if (it == sounds.end()) continue;
      sounds.erase(it);
      // Emptied entries are removed because the limits count map entries; an empty one would still
      // pass for a sounding monster. The erased iterators are not used again, as the method
      // returns at once.
      if (sounds.empty()) kind->second.erase(monster);
      if (kind->second.empty()) m_MonsterPlayLimitList.erase(kind);
      return true;
    }
  }
  return false;
}

void GSoundMgr::DropGoneMonsterSounds() {
  for (auto kind = m_MonsterPlayLimitList.begin(); kind != m_MonsterPlayLimitList.end();) {
    for (auto monster = kind->second.begin(); monster != kind->second.end();) {
      std::erase_if(monster->second, [](const auto& s) { return engine::IsNullOrDestroying(s.Get()); });
      // erase returns the following entry, which keeps the loop valid while it removes. If a
      // kind's sole monster has lost its last instance, the monster goes here and the kind just
      // below.
      monster = monster->second.empty() ? kind->second.erase(monster) : std::next(monster);
    }
    kind = kind->second.empty() ? m_MonsterPlayLimitList.erase(kind) : std::next(kind);
  }
}
