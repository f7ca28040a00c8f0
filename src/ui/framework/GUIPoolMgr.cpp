/*
 * Keeps one PoolInfo per template path and moves instances between its handed-out set and its free
 * list. FindInPool makes the entry on first use and GetInstance recycles or instantiates. The
 * _Pool marker carries the path, which is how FreeUI finds the entry again from the bare object.
 * Free instances are parked under the pool's transform, and refCount has to change together with
 * setInstanceID.
 */
#include "ui/framework/GUIPoolMgr.h"

#include "core/GLog.h"
#include "engine/Messages.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "startup/GPrefabTool.h"
#include "core/GStateComponent.h"

namespace {

// A piece placed in a window is drawn and touched with it: the window's layer, all the way down.
void TakeLayer(engine::GameObject* go, int layer) {
  go->SetLayer(layer);
  for (engine::Transform* child : go->transform()->children()) TakeLayer(child->gameObject(), layer);
}

}  // namespace

GUIPoolMgr::PoolInfo::PoolInfo(const std::string& path, engine::Transform* parking) : m_Parking(parking) {
  GPrefabTool* tool = GPrefabTool::Get();
  Original = tool ? tool->GetPrefab(path) : nullptr;
  // Leaving here keeps m_Key empty, which is the sign FindInPool reads as a failed load.
  if (!Original) return;
  m_Key = path;
  fTick = engine::Time::time();
  refCount = 0;
}

engine::GameObject* GUIPoolMgr::PoolInfo::GetInstance(engine::GameObject* parentObj) {
  if (!Original) return nullptr;
  engine::GameObject* inst = nullptr;
  // The oldest returned instance first; one destroyed by someone else is dropped.
  while (!listObjs.empty() && !inst) {
    inst = listObjs.front().Get();
    listObjs.erase(listObjs.begin());
    if (inst && inst->IsDestroying()) inst = nullptr;
  }
  if (inst) {
    // A recycled instance without a parent has to go somewhere and stays under the parking object,
    // while a new one is made without any parent.
    inst->transform()->SetParent(parentObj ? parentObj->transform() : m_Parking.Get(), false);
  } else if (GPrefabTool* tool = GPrefabTool::Get()) {
    inst = tool->Instantiate(Original, parentObj ? parentObj->transform() : nullptr);
    // The marker is added once, when the instance is made; a recycled one still carries it, so the
    // lookup below works for both.
    if (inst) inst->AddComponent<_Pool>();
  }
  if (!inst) return nullptr;
  if (parentObj) TakeLayer(inst, parentObj->layer());
  auto* marker = inst->GetComponent<_Pool>();
  marker->m_bFree = false;
  marker->m_Key = m_Key;
  engine::Transform* t = inst->transform();
  // The reset must follow the parenting, since local values are relative to the parent. It also
  // wipes whatever the last user or the parking left behind.
  t->SetLocalPosition(engine::Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(engine::Vector3::one());
  // An instance drawn under a parent is drawn by the parent's camera: it takes the parent's layer.
  if (parentObj) {
    const int layer = parentObj->layer();
    inst->WalkTree(true, [layer](engine::GameObject* g) {
      g->SetLayer(layer);
      return true;
    });
  }
  // Activated before "OnAlloc" is sent, so the handlers run on an active object.
  inst->SetActive(true);
  engine::SendMessage(inst, "OnAlloc", {}, engine::SendMessageOptions::DontRequireReceiver);
  setInstanceID.insert(inst->GetInstanceID());
  fTick = engine::Time::time();
  ++refCount;
  return inst;
}

bool GUIPoolMgr::PoolInfo::Free(engine::GameObject* go, bool clearList) {
  // Only an instance handed out by this entry gets past this test, so refCount can't be taken down
  // twice for the same one. With three out, freeing one leaves refCount 2 and one listed; freeing
  // it again returns false.
  if (!go || !setInstanceID.count(go->GetInstanceID())) return false;
  if (!clearList) {
    --refCount;
    listObjs.emplace_back(go);
    setInstanceID.erase(go->GetInstanceID());
    return true;
  }
  // The count is of the instances handed out: free ones were counted off when
  // they came back, and the others stay known, to come back later.
  setInstanceID.erase(go->GetInstanceID());
  --refCount;
  engine::Object::Destroy(go);
  DestroyFree();
  return true;
}

void GUIPoolMgr::PoolInfo::DestroyFree() {
  for (const auto& ref : listObjs)
    if (engine::GameObject* free = ref.Get()) engine::Object::Destroy(free);
  listObjs.clear();
}

// With the flag true the template is let go as well, but only when no instance is out; otherwise
// it stays loaded for as long as the entry lives.
void GUIPoolMgr::PoolInfo::DestoryAll(bool bExcludeOriginal) {
  DestroyFree();
  if (bExcludeOriginal && refCount == 0) {
    Original.reset();
    setInstanceID.clear();
  }
}

void GUIPoolMgr::PoolInfo::RefreshAsscessTick() { fTick = engine::Time::time(); }

engine::GameObject* GUIPoolMgr::FindInPool(const std::string& path, engine::GameObject* parentObj) {
  auto it = m_UIpool.find(path);
  if (it == m_UIpool.end()) {
    auto info = std::make_unique<PoolInfo>(path, transform());
    if (info->m_Key.empty()) {
      GLog::LogWarning("[ Pool Create Failed : Critical Error ]File Not Found => [{0}]", path);
      return nullptr;
    }
    // The entry is stored only once its template is known to exist, so GetInstance never runs on
    // an entry whose load failed.
    it = m_UIpool.emplace(path, std::move(info)).first;
  }
  return it->second->GetInstance(parentObj);
}

void GUIPoolMgr::FreeUI(engine::GameObject* obj, bool clearInstances) {
  if (engine::IsNullOrDestroying(obj)) {
    GLog::LogWarning("[ UIFrmError ] FreeTarget object is null");
    return;
  }
  // All markers are collected before anything moves, because parking an instance takes its nested
  // ones out of the tree of `obj`. They are held as Refs since an "OnFree" handler may destroy
  // some of them before their turn.
  std::vector<engine::Ref<_Pool>> markers;
  for (_Pool* p : obj->GetComponentsInChildren<_Pool>(true)) markers.emplace_back(p);
  if (markers.empty()) {
    GLog::LogWarning("{0} isn't alloced by GUIPoolMgr", obj->GetName());
    return;
  }
  for (const auto& ref : markers) {
    _Pool* marker = ref.Get();
    if (!marker || marker->m_bFree) continue;
    engine::GameObject* inst = marker->gameObject();
    if (inst->IsDestroying()) continue;
    // Set before "OnFree" goes out, so a handler that gives the same object back again finds it
    // marked and skips it.
    marker->m_bFree = true;
    // An instance may come back inactive; it is switched on so that the handlers run on an active
    // object, and off again below.
    inst->SetActive(true);
    // Parking keeps the world placement, which does no harm as GetInstance resets the local one.
    // An instance about to be destroyed is not moved.
    if (!clearInstances) inst->transform()->SetParent(transform(), true);
    engine::SendMessage(inst, "OnFree", {}, engine::SendMessageOptions::DontRequireReceiver);
    // Comes after "OnFree", so state changed by the handlers is restored too, and the next user
    // doesn't inherit it.
    GStateComponent::Restore(inst);
    inst->SetActive(false);
    auto entry = m_UIpool.find(marker->m_Key);
    const bool taken = entry != m_UIpool.end() && entry->second->Free(inst, clearInstances);
    if (!taken) engine::Object::Destroy(inst);  // parked for ever otherwise
  }
}

void GUIPoolMgr::DestoryAll(bool bDestoryOrignal) {
  for (auto& [path, info] : m_UIpool) info->DestoryAll(bDestoryOrignal);
  if (bDestoryOrignal) m_UIpool.clear();
  // Comes last, when the entries have let go of their templates, so that those nobody else holds
  // can be unloaded.
  engine::Resources::UnloadUnusedAssets();
}

void GUIPoolMgr::OnDestroyInstance() {
  // The entries are emptied before the base class finishes taking down the singleton.
  DestoryAll(true);
  GSingletoneByComponent<GUIPoolMgr>::OnDestroyInstance();
}

const GUIPoolMgr::PoolInfo* GUIPoolMgr::FindPoolInfo(const std::string& path) const {
  auto it = m_UIpool.find(path);
  return it == m_UIpool.end() ? nullptr : it->second.get();
}
