/*
 * Keeps a window picture's models by object id and its effects in a list, holding both through
 * Refs. The model adds refuse an id already listed and then share Make, which instantiates,
 * creates and allocates the model and lists it last. Create has to set the parent first, since
 * Make fails without one. RemoveAll gives everything back, and Destroy also forgets the parent.
 */
#include "ui/framework/render3d/GUI3dObjectList.h"

#include <algorithm>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "startup/GGlobalPool.h"
#include "startup/GPrefabTool.h"
#include "ui/framework/render3d/GUI3dMonster.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dPortal.h"

void GUI3dObjectList::Create(engine::GameObject* parent) { m_ParentObj.Reset(parent); }

void GUI3dObjectList::Destroy() {
  RemoveAll();
  m_ParentObj.Reset();
}

void GUI3dObjectList::RemoveAll() {
  std::vector<engine::Ref<engine::GameObject>> fx;
  // Each container is swapped out before its items are freed, so a call back into this list during
  // the loop finds it empty and cannot disturb the iteration.
  fx.swap(m_FxLists);
  for (auto& f : fx)
    if (engine::GameObject* go = f.Get())
      if (GGlobalPool* pool = GGlobalPool::Get()) pool->FreeItem(go);
  std::map<uint64_t, engine::Ref<GUI3dObject>> models;
  models.swap(m_Objects);
  for (auto& [id, ref] : models)
    if (GUI3dObject* model = ref.Get()) {
      model->OnFreeItem();
      model->Destroy();
    }
}

// Null for an unknown id, and also for a listed one whose Ref gives no object.
GUI3dObject* GUI3dObjectList::Find(uint64_t objectId) const {
  auto it = m_Objects.find(objectId);
  return it == m_Objects.end() ? nullptr : it->second.Get();
}

// The record must not be null, as its ObjectId becomes the key; the callers see to that. A missing
// parent and a failed instantiation share the same warning.
template <class T>
T* GUI3dObjectList::Make(const std::shared_ptr<GObjectData>& record, bool applyRecord, const std::string& instanceFail,
                         const std::string& createFail) {
  engine::GameObject* parent = m_ParentObj.Get();
  T* model = parent ? GPrefabTool::CreateInstance<T>(parent->transform(), "") : nullptr;
  if (!model) {
    GLog::LogWarning("{0}", instanceFail);
    return nullptr;
  }
  if (!model->Create(record)) {
    GLog::LogWarning("{0}", createFail);
    return nullptr;
  }
  model->OnAllocItem();
  if (applyRecord) model->ChangeObjectData(record);
  // Listed only after every step has succeeded, so a failed creation leaves the id free for
  // another try.
  m_Objects[record->ObjectId].Reset(model);
  return model;
}

GUI3dPlayer* GUI3dObjectList::AddPlayer(const std::shared_ptr<GPlayerData>& data) {
  if (!data) return nullptr;
  // Built before the duplicate test because all three warnings use it.
  const std::string who = GFormat::Format("{0}-{1} ", data->Name, static_cast<Type_Job>(data->Job));
  if (m_Objects.count(data->ObjectId)) {
    GLog::LogWarning("AddPlayer already add. {0}", who);
    return nullptr;
  }
  return Make<GUI3dPlayer>(data, true, "AddPlayer CreateInstance fail. " + who, "AddPlayer Create fail. " + who);
}

GUI3dNpc* GUI3dObjectList::AddNpc(const std::shared_ptr<GNpcData>& data) {
  // A null record or a listed id gives null without a warning, unlike the duplicate case in
  // AddPlayer.
  if (!data || m_Objects.count(data->ObjectId)) return nullptr;
  const std::string id = std::to_string(data->ObjectId);
  return Make<GUI3dNpc>(data, true, "AddNpc CreateInstance fail. " + id, "AddNpc Create fail. " + id);
}

GUI3dMonster* GUI3dObjectList::AddMonster(const std::shared_ptr<GMonsterData>& data) {
  if (!data || m_Objects.count(data->ObjectId)) return nullptr;
  const std::string id = std::to_string(data->ObjectId);
  return Make<GUI3dMonster>(data, true, "AddMonster CreateInstance fail. " + id, "AddMonster Create fail. " + id);
}

GUI3dPortal* GUI3dObjectList::AddPortal(int32_t tableId) {
  auto record = std::make_shared<GObjectData>();
  // The second argument is fixed, so the key depends on the table id alone: adding portal 7 twice
  // gives null the second time.
  record->ObjectId = ObjectGuid::GetGameObjectId(static_cast<uint32_t>(tableId), 1).Full;
  if (m_Objects.count(record->ObjectId)) return nullptr;
  const std::string id = "portalID[" + std::to_string(tableId) + "]";
  // This record carries nothing but its id, so Make is told not to apply it after creation.
  return Make<GUI3dPortal>(record, false, "AddPortal CreateInstance fail. " + id, "AddPortal Create fail. " + id);
}

engine::GameObject* GUI3dObjectList::AddFx(const std::string& resPath) {
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* parent = m_ParentObj.Get();
  // Unlike models, an effect can be made without a parent; the pool then gets a null transform.
  engine::GameObject* fx = pool ? pool->AllocItem(resPath, parent ? parent->transform() : nullptr) : nullptr;
  if (fx) m_FxLists.emplace_back(fx);
  return fx;
}

void GUI3dObjectList::RemoveFx(engine::GameObject* fxObj) {
  if (!fxObj) return;
  auto it = std::find_if(m_FxLists.begin(), m_FxLists.end(), [&](const auto& r) { return r.Get() == fxObj; });
  // Forgotten before it goes back to the pool, so RemoveAll will not free it again. An object that
  // was not listed is still handed to the pool.
  if (it != m_FxLists.end()) m_FxLists.erase(it);
  if (GGlobalPool* pool = GGlobalPool::Get()) pool->FreeItem(fxObj);
}

void GUI3dObjectList::UpdateAvatarData(const std::shared_ptr<GPlayerData>& data) {
  if (!data) return;
  GUI3dObject* model = Find(data->ObjectId);
  // The type test keeps a player record away from another kind of model listed under the same id.
  if (model && model->IsUI3dPlayer()) model->UpdateData(data);
}
