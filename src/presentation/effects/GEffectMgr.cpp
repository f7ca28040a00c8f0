/*
 * Takes effect instances from the pool, starts them and hands them back when they expire or are
 * removed. The Play overloads meet in Start, which allocates, calls SetData and lists the effect;
 * Update then walks the list for expired plays. m_Datas holds the order of play and m_Index finds
 * an entry by instance id, so the two change together in List and Unlist. Pending delayed removals
 * sit in m_DicRoutine under the same id, and ReturnToPool cancels one before the instance goes
 * back.
 */
#include "presentation/effects/GEffectMgr.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/GameObject.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectPool.h"
#include "presentation/signals/GSignal_EffectData.h"
#include "startup/GPrefabTool.h"

namespace {
engine::Vector3 NonZeroScale(const engine::Vector3& scale) {
  // Only a scale of zero on all axes is replaced: (0, 0, 0) becomes (1, 1, 1), while (0, 2, 2)
  // passes unchanged.
  return scale == engine::Vector3::zero() ? engine::Vector3::one() : scale;
}
}  // namespace

void GEffectMgr::OnCreateInstance() {
  auto* pool = GPrefabTool::CreateInstance<GEffectPool>(transform(), "GEffectPool");
  m_PoolMgr.Reset(pool);
}

// -- playing

GEffect* GEffectMgr::Alloc(const Template& prefab) {
  GEffectPool* pool = m_PoolMgr.Get();
  if (!pool || !prefab) return nullptr;
  return pool->AllocItem<GEffect>(prefab, nullptr);
}

GEffect* GEffectMgr::Alloc(const std::string& path) {
  GEffectPool* pool = m_PoolMgr.Get();
  if (!pool) return nullptr;
  return pool->AllocItem<GEffect>(path, nullptr);
}

// The types in `where` pick the SetData overload: object and offset, position and rotation, or a
// signal alone. They come before the scale because all three overloads take the scale and the loop
// flag last.
template <class Source, class... Where>
GEffect* GEffectMgr::Start(const Source& source, std::string_view missing, engine::Vector3 scale, bool isLoop,
                           const Where&... where) {
  GEffect* effect = Alloc(source);
  if (!effect) {
    GLog::LogWarning(missing);
    return nullptr;
  }
  effect->SetData(where..., NonZeroScale(scale), isLoop);
  List(effect);
  return effect;
}

GEffect* GEffectMgr::Play(const Template& prefab, engine::GameObject* targetObj, const engine::Vector3& offset,
                          engine::Vector3 scale, bool isLoop) {
  return Start(prefab, "GEffect is Null", scale, isLoop, targetObj, offset);
}

GEffect* GEffectMgr::Play(const Template& prefab, const engine::Vector3& pos, const engine::Quaternion& rot,
                          engine::Vector3 scale, bool isLoop) {
  return Start(prefab, "GEffect is Null", scale, isLoop, pos, rot);
}

GEffect* GEffectMgr::Play(const std::string& path, engine::GameObject* targetObj, const engine::Vector3& offset,
                          engine::Vector3 scale, bool isLoop) {
  return Start(path, "effectObj is null", scale, isLoop, targetObj, offset);
}

GEffect* GEffectMgr::Play(const std::string& path, const engine::Vector3& pos, const engine::Quaternion& rot,
                          engine::Vector3 scale, bool isLoop) {
  return Start(path, "GEffect is Null", scale, isLoop, pos, rot);
}

GEffect* GEffectMgr::Play(const Template& prefab, const GSignal_EffectData& signal, engine::Vector3 scale,
                          float /*insertTime*/, bool isLoop) {
  return Start(prefab, "effectObj is null", scale, isLoop, signal);
}

GEffect* GEffectMgr::Play(const std::string& path, const GSignal_EffectData& signal, engine::Vector3 scale,
                          float /*insertTime*/, bool isLoop) {
  return Start(path, "effectObj is null", scale, isLoop, signal);
}

bool GEffectMgr::ContinuePlay(GEffect* effect, const engine::Vector3& pos, const engine::Quaternion& rot,
                              engine::Vector3 scale, bool isLoop) {
  if (engine::IsNullOrDestroying(effect)) {
    GLog::LogWarning("effectObj is null");
    return false;
  }
  engine::GameObject* go = effect->gameObject();
  // A running instance is switched off first, so that the activation below is a real change.
  if (go->activeSelf()) go->SetActive(false);
  go->SetActive(true);  // restarts its particle systems
  effect->SetData(pos, rot, NonZeroScale(scale), isLoop);
  List(effect);
  return true;
}

GEffect* GEffectMgr::Allocate(const std::string& effectPath) {
  GEffect* effect = Alloc(effectPath);
  if (!effect) {
    GLog::LogWarning("effectObj is null");
    return nullptr;
  }
  // The instance is not listed and is free for the next play, so the returned pointer shows that
  // it exists but gives no hold on it.
  m_PoolMgr->FreeItem(effect->gameObject());
  return effect;
}

void GEffectMgr::PreLoad(const Template& prefab, int count) {
  if (GEffectPool* pool = m_PoolMgr.Get()) pool->PreCreate(prefab, count);
}

void GEffectMgr::PreLoad(const std::string& path, int count) {
  if (GEffectPool* pool = m_PoolMgr.Get()) pool->PreCreateByPath(path, count);
}

void GEffectMgr::PreLoad(const GSignal_EffectData& signal, int count) {
  if (signal.m_Signal->m_Performer) PreLoad(signal.m_Signal->m_Performer, count);
}

// -- expiry

void GEffectMgr::Update() {
  // A one-shot play of duration 3 goes on the first frame its clock is past 3; one of duration 10
  // is cut off past m_ExpiredTime, at 6 by default. Unlist erases the entry and so ends its
  // iterator, which is why the next one is taken beforehand.
  for (auto it = m_Datas.begin(); it != m_Datas.end();) {
    auto next = std::next(it);
    GEffect* effect = it->Get();
    if (!effect) {
      Unlist(it);  // its instance went with the pool
    } else if (!effect->IsLoop() &&
               (effect->m_CurTime > effect->m_Data->m_Duration || effect->m_CurTime > m_ExpiredTime)) {
      ReturnToPool(effect);
      Unlist(it);
    }
    it = next;
  }
}

// -- removal

GEffect* GEffectMgr::Listed(engine::GameObject* effectObj, Entry* where) {
  if (!effectObj) return nullptr;
  auto found = m_Index.find(effectObj->GetInstanceID());
  if (found == m_Index.end()) return nullptr;
  // The id alone does not settle it: the entry must still refer to a live effect on this very
  // object. `where` is written only on success.
  GEffect* e = found->second->Get();
  if (!e || e->gameObject() != effectObj) return nullptr;
  if (where) *where = found->second;
  return e;
}

// A replay keeps the entry, and so the place in the list, of the first play.
void GEffectMgr::List(GEffect* effect) {
  const int32_t id = effect->gameObject()->GetInstanceID();
  if (m_Index.count(id)) return;  // listed once however often it is played
  m_Datas.emplace_back(effect);
  m_Index.emplace(id, std::prev(m_Datas.end()));
}

GEffectMgr::Entry GEffectMgr::Unlist(Entry entry) {
  if (GEffect* e = entry->Get()) {
    m_Index.erase(e->gameObject()->GetInstanceID());
  } else {
    // Its instance is gone, and with it the id: find the index entry by place.
    std::erase_if(m_Index, [&](const auto& indexed) { return indexed.second == entry; });
  }
  return m_Datas.erase(entry);
}

void GEffectMgr::ReturnToPool(GEffect* effect) {
  engine::GameObject* go = effect->gameObject();
  StopDelayedRemoval(go->GetInstanceID());
  if (GEffectPool* pool = m_PoolMgr.Get()) pool->FreeItem(go);
}

// An effect that is not listed is still handed to the pool. The lookup afterwards relies on the
// pool keeping the instance alive.
void GEffectMgr::Free(GEffect* effect) {
  ReturnToPool(effect);
  Entry it;
  if (Listed(effect->gameObject(), &it)) Unlist(it);
}

void GEffectMgr::StopDelayedRemoval(int32_t instanceId) {
  auto it = m_DicRoutine.find(instanceId);
  if (it == m_DicRoutine.end()) return;
  engine::Coroutine routine = it->second;
  m_DicRoutine.erase(it);
  StopCoroutine(routine);
}

void GEffectMgr::Remove(GEffect* effect) {
  if (GUtil::UGIsNull(effect, "Effect")) return;
  if (effect->IsLoop()) {
    effect->gameObject()->SetActive(false);
    GLog::LogCounter0("LoopRemove is better than this Remove. This Remove may have some troubles : {0}",
                      effect->gameObject()->GetName());
  }
  effect->End();
  Free(effect);
}

void GEffectMgr::Remove(engine::GameObject* effectObj) {
  if (GUtil::UGIsNull(effectObj, "Effect")) return;
  GEffect* effect = effectObj->GetComponent<GEffect>();
  if (GUtil::UGIsNull(effect, "Effect")) return;
  if (effect->IsLoop()) {
    effectObj->SetActive(false);
    GLog::LogCounter0("LoopRemove is better than this Remove. This Remove may have some troubles");
  }
  if (!Listed(effectObj)) GLog::LogWarning("EffectMgr doesn't have a {0}", effectObj->GetName());
  effect->End();
  Free(effect);
}

void GEffectMgr::LoopRemove(GEffect* effect, float delayTime) {
  if (GUtil::UGIsNull(effect, "Effect")) return;
  engine::GameObject* go = effect->gameObject();
  if (!Listed(go)) {
    GLog::LogCounter0("EffectMgr doesn't have a {0}", go->GetName());
    return;
  }
  const int32_t id = go->GetInstanceID();
  // The first call decides the delay: after LoopRemove with 2 seconds, a second call with 0.5
  // changes nothing.
  if (m_DicRoutine.count(id)) return;  // one pending removal per instance
  engine::Coroutine routine = StartCoroutine(DelayedRemove(engine::Ref<GEffect>(effect), id, delayTime));
  // A routine that is done by now has already erased its id; storing it would leave an entry that
  // makes the check above turn away later removals of this instance.
  if (routine && !routine.IsDone()) m_DicRoutine[id] = routine;
}

void GEffectMgr::LoopRemove(engine::GameObject* effectObj, float delayTime) {
  if (GUtil::UGIsNull(effectObj, "Effect")) return;
  LoopRemove(effectObj->GetComponent<GEffect>(), delayTime);
}

// Takes a weak reference and the id apart, because the instance may be destroyed during the wait
// and its id could then no longer be read.
engine::Routine GEffectMgr::DelayedRemove(engine::Ref<GEffect> effect, int32_t instanceId, float delayTime) {
  if (GEffect* e = effect.Get()) e->LetEndByItself();
  co_await engine::WaitForSeconds{delayTime};
  // Erased before Free, whose StopDelayedRemoval would otherwise find this entry and stop the very
  // routine that is running.
  m_DicRoutine.erase(instanceId);
  GEffect* e = effect.Get();
  if (!e) {
    GLog::LogCounter0("Some Fx component is not correct length maybe...");
    co_return;
  }
  e->gameObject()->SetActive(false);
  e->End();
  if (!Listed(e->gameObject())) GLog::LogWarning("EffectMgr doesn't have a {0}", e->gameObject()->GetName());
  Free(e);
}

GEffect* GEffectMgr::Find(GEffect* effect) {
  if (GUtil::UGIsNull(effect, "Effect")) return nullptr;
  return Find(effect->gameObject());
}

// Tells whether the effect is still in play: one that has expired or been removed gives null, even
// though its instance lives on in the pool.
GEffect* GEffectMgr::Find(engine::GameObject* effectObj) {
  if (GUtil::UGIsNull(effectObj, "Effect")) return nullptr;
  GEffect* listed = Listed(effectObj);
  if (!listed) GUtil::UGIsNull(static_cast<GEffect*>(nullptr), "Find Effect");
  return listed;
}

// Hidden effects stay listed. Their clocks stand still while they are inactive, so hiding holds
// off their expiry until they are shown again.
void GEffectMgr::HideAll() {
  for (auto& ref : m_Datas)
    if (GEffect* e = ref.Get()) e->Hide();
}

void GEffectMgr::ShowAll() {
  for (auto& ref : m_Datas)
    if (GEffect* e = ref.Get()) e->Show();
}

void GEffectMgr::RemoveAll() {
  for (auto it = m_Datas.begin(); it != m_Datas.end();) {
    auto next = std::next(it);
    if (GEffect* e = it->Get()) {
      e->End();
      Remove(e);
    } else {
      Unlist(it);
    }
    it = next;
  }
}

void GEffectMgr::Clear() {
  // Moved out first, so the loop walks its own map and RemoveAll finds no removal left to cancel.
  auto pending = std::move(m_DicRoutine);
  m_DicRoutine.clear();
  for (auto& [id, routine] : pending) {
    GLog::LogCounter0("Clear stops the delayed removal of {0}", id);
    StopCoroutine(routine);
  }
  RemoveAll();
  m_Datas.clear();
  m_Index.clear();
  // Comes last, because RemoveAll still works on the instances that this destroys.
  if (GEffectPool* pool = m_PoolMgr.Get()) pool->Destroy();
}
