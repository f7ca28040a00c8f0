#pragma once
// The player of every visual effect of the world.
//
// Contract:
// - Effects are instances of templates under "Effects/" taken from the pool
//   (GEffectPool, a child object of the manager); a play places one (at a fixed
//   point or attached to a scene object), lists it in play order and returns its
//   GEffect, or null with a warning when no instance could be had. A zero scale
//   plays at (1, 1, 1).
// - Each frame a non-looping effect goes back to the pool once its clock is past
//   its duration or past m_ExpiredTime (6 s); a looping one stays until Remove,
//   LoopRemove (after its delay), RemoveAll or Clear. An effect handed back to
//   the pool by any of these loses a delayed removal still pending for it, so a
//   later play of the same instance is never cut short by it.
// - A GEffect pointer stays valid while its instance exists: the pool keeps
//   instances until Clear, which destroys them (later plays make new ones).
// - The manager is a scene object kept across scene loads, made on first use.
//   Main thread only.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"

class GEffect;
class GEffectPool;
class GSignal_EffectData;

class GEffectMgr : public GSingletoneByComponent<GEffectMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
 public:
  using Template = std::shared_ptr<engine::ObjectTemplate>;
  static constexpr int kExecutionOrder = GExecutionOrder::EffectExpiry;

  std::list<engine::Ref<GEffect>> m_Datas;
  engine::Ref<GEffectPool> m_PoolMgr;
  float m_ExpiredTime = 6;
  std::map<int32_t, engine::Coroutine> m_DicRoutine;  // delayed removals by the instance's id

  void OnCreateInstance() override;
  void Update() override;

  GEffect* Play(const Template& prefab, engine::GameObject* targetObj, const engine::Vector3& offset,
                engine::Vector3 scale, bool isLoop);
  GEffect* Play(const Template& prefab, const engine::Vector3& pos, const engine::Quaternion& rot,
                engine::Vector3 scale, bool isLoop);
  GEffect* Play(const std::string& path, engine::GameObject* targetObj, const engine::Vector3& offset,
                engine::Vector3 scale, bool isLoop);
  GEffect* Play(const std::string& path, const engine::Vector3& pos, const engine::Quaternion& rot,
                engine::Vector3 scale, bool isLoop);
  // Placed and followed as the signal cue says; it loops as the cue's wrap
  // mode says. `insertTime` is not used.
  GEffect* Play(const Template& prefab, const GSignal_EffectData& signal, engine::Vector3 scale, float insertTime,
                bool isLoop);
  GEffect* Play(const std::string& path, const GSignal_EffectData& signal, engine::Vector3 scale, float insertTime,
                bool isLoop);

  // Plays an instance the caller holds again, at a fixed place.
  bool ContinuePlay(GEffect* effect, const engine::Vector3& pos, const engine::Quaternion& rot,
                    engine::Vector3 scale, bool isLoop);
  // Makes sure an instance of the template exists; it goes back to the pool at once.
  GEffect* Allocate(const std::string& effectPath);
  void PreLoad(const Template& prefab, int count);
  void PreLoad(const std::string& path, int count);
  // The signal's performer template; nothing when it has none.
  void PreLoad(const GSignal_EffectData& signal, int count);

  void Remove(GEffect* effect);
  void Remove(engine::GameObject* effectObj);
  void LoopRemove(GEffect* effect, float delayTime);
  void LoopRemove(engine::GameObject* effectObj, float delayTime);
  GEffect* Find(GEffect* effect);
  GEffect* Find(engine::GameObject* effectObj);

  void HideAll();
  void ShowAll();
  void RemoveAll();
  // Stops the delayed removals, removes every effect and destroys the pool's instances.
  void Clear();

  GEffectPool* GetPool() const { return m_PoolMgr.Get(); }

 private:
  GEffect* Alloc(const Template& prefab);
  GEffect* Alloc(const std::string& path);
  // An instance of `source` (a template or a path) placed with SetData(where...,
  // scale, isLoop) and listed; `missing` is the warning when there is none.
  template <class Source, class... Where>
  GEffect* Start(const Source& source, std::string_view missing, engine::Vector3 scale, bool isLoop,
                 const Where&... where);
  using Entry = std::list<engine::Ref<GEffect>>::iterator;
  // The listed effect of the instance (by the index, not a walk of the list).
  GEffect* Listed(engine::GameObject* effectObj, Entry* where = nullptr);
  void List(GEffect* effect);
  Entry Unlist(Entry entry);
  // Back to the pool (a pending delayed removal of it is stopped); Free also
  // takes it off the list.
  void ReturnToPool(GEffect* effect);
  void Free(GEffect* effect);
  void StopDelayedRemoval(int32_t instanceId);
  engine::Routine DelayedRemove(engine::Ref<GEffect> effect, int32_t instanceId, float delayTime);

  // m_Datas's entries by their instance's id, so that finding, removing and
  // expiring an effect does not walk every live effect.
  std::unordered_map<int32_t, Entry> m_Index;
};
