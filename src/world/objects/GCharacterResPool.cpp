/*
 * Pools character models by prefab path and runs the GCharacterRes hooks around the prefab pool's
 * own steps: after them on create and alloc, before them on free and destroy. A request looks up
 * its table row, builds a path from it or from the job's name, and takes a model at once or
 * through an async allocation with a callback. A missing row is logged and ends the request.
 */
#include "world/objects/GCharacterResPool.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Player.h"
#include "startup/GPathUtil.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GResPath.h"

namespace {
// Null for an empty item and also for an object without a GCharacterRes; the pool hooks then do
// just the base's work.
GCharacterRes* ResOf(const GPrefabPool::Item& item) {
  engine::GameObject* go = item.Get();
  return go ? go->GetComponent<GCharacterRes>() : nullptr;
}
// Only the existence of a row counts here; the path comes from the enum name, not from the row.
bool HasPlayerRow(Type_Job job) {
  return DBC_Player::First([job](const DBC_Player& r) { return r.Job == static_cast<int32_t>(job); }) != nullptr;
}
}  // namespace

GPrefabPool::Item GCharacterResPool::CreateItem(const Template& sourceObject, const std::any& customData) {
  Item item = GPrefabPool::CreateItem(sourceObject, customData);
  // The base has to make the object first, as the component is looked up on it.
  if (GCharacterRes* res = ResOf(item)) res->Create();
  return item;
}

void GCharacterResPool::DestroyItem(const Item& objItem) {
  // The component is torn down while its object is still there; the base call comes after.
  if (GCharacterRes* res = ResOf(objItem)) res->Destroy();
  GPrefabPool::DestroyItem(objItem);
}

void GCharacterResPool::OnAllocItem(const Item& allocItem, const std::any& customData) {
  GPrefabPool::OnAllocItem(allocItem, customData);
  if (GCharacterRes* res = ResOf(allocItem)) res->OnAllocItem();
}

void GCharacterResPool::OnFreeItem(const Item& freeItem) {
  if (GCharacterRes* res = ResOf(freeItem)) res->OnFreeItem();
  GPrefabPool::OnFreeItem(freeItem);
}

std::string GCharacterResPool::PlayerPath(Type_Job job) {
  const std::string name(EnumName(job));
  // Folder and prefab share the job's name, so a name X ends the path in X/X. No separator is put
  // after m_FolderPlayer, which must bring its own.
  return GPathUtil::Get()->m_FolderPlayer + name + "/" + name;
}

std::string GCharacterResPool::MonsterPath(const std::string& prefabFolder, const std::string& prefab) {
  // An empty prefab gives an empty path, which AllocRes answers with null; CreateMonster and
  // CreateNpc then turn to the dummy.
  if (prefab.empty()) return "";
  // Folder "a" with prefab "b" gives "a/b" below the monster folder; without a folder it is just
  // "b".
  return GResPath::Under(GPathUtil::Get()->m_FolderMonster, prefabFolder.empty() ? prefab : prefabFolder + "/" + prefab);
}

GCharacterRes* GCharacterResPool::AllocRes(const std::string& path, engine::Transform* parent,
                                           const std::any& customData) {
  if (path.empty()) return nullptr;
  return AllocItem<GCharacterRes>(path, parent, customData);
}

GCharacterRes* GCharacterResPool::CreatePlayer(Type_Job job, engine::Transform* parent, const std::any& customData) {
  if (!HasPlayerRow(job)) {
    GLog::LogWarning("CreatePlayerRes fail. {0}", job);
    return nullptr;
  }
  return AllocRes(PlayerPath(job), parent, customData);
}

void GCharacterResPool::AysncCreatePlayer(Type_Job job, OnComplete onComplete, engine::Transform* parent,
                                          const std::any& customData) {
  // A missing row ends the request here, and onComplete is not called.
  if (!HasPlayerRow(job)) {
    GLog::LogWarning("AysncCreatePlayer fail. {0}", job);
    return;
  }
  AsyncAllocItem(PlayerPath(job), std::move(onComplete), parent, customData);
}

GCharacterRes* GCharacterResPool::CreateMonster(int32_t tableId, engine::Transform* parent, const std::any& customData) {
  const DBC_Monster* row = DBC_Monster::GetById(tableId);
  if (!row) {
    GLog::LogWarning("CreateMonsterRes fail. DBC_Monster {0}", tableId);
    return nullptr;
  }
  // The two failures differ: a missing row has returned null above, while a row whose model cannot
  // be allocated gets the dummy.
  if (GCharacterRes* res = AllocRes(MonsterPath(row->PrefabFolder, row->Prefab), parent, customData)) return res;
  return AllocDummyMonsterRes(parent, customData);
}

GCharacterRes* GCharacterResPool::CreateNpc(int32_t tableId, engine::Transform* parent, const std::any& customData) {
  const DBC_Npc* row = DBC_Npc::GetById(tableId);
  if (!row) {
    GLog::LogWarning("CreateNpcRes fail. DBC_Npc {0}", tableId);
    return nullptr;
  }
  // NPC models use the monster path rule, so they lie under the monster folder and share the
  // monster dummy.
  if (GCharacterRes* res = AllocRes(MonsterPath(row->PrefabFolder, row->Prefab), parent, customData)) return res;
  return AllocDummyMonsterRes(parent, customData);
}

void GCharacterResPool::AsyncCreateMonster(int32_t tableId, OnComplete onComplete, engine::Transform* parent,
                                           const std::any& customData) {
  const DBC_Monster* row = DBC_Monster::GetById(tableId);
  if (!row) {
    GLog::LogWarning("AysncCreateMonster fail. DBC_Monster {0}", tableId);
    return;
  }
  // Unlike CreateMonster, this adds no dummy of its own: the path goes to the async allocation as
  // built.
  AsyncAllocItem(MonsterPath(row->PrefabFolder, row->Prefab), std::move(onComplete), parent, customData);
}

void GCharacterResPool::AsyncCreateNpc(int32_t tableId, OnComplete onComplete, engine::Transform* parent,
                                       const std::any& customData) {
  // As in the monster case, a missing row means a log entry and no call of onComplete.
  const DBC_Npc* row = DBC_Npc::GetById(tableId);
  if (!row) {
    GLog::LogWarning("AysncCreateNpc fail. DBC_Npc {0}", tableId);
    return;
  }
  AsyncAllocItem(MonsterPath(row->PrefabFolder, row->Prefab), std::move(onComplete), parent, customData);
}

GCharacterRes* GCharacterResPool::AllocDummyMonsterRes(engine::Transform* parent, const std::any& customData) {
  // Goes straight to AllocRes and not back through CreateMonster, so a dummy that cannot be
  // allocated gives null instead of another attempt.
  return AllocRes(GPathUtil::Get()->BuildMonsterDummyRes(), parent, customData);
}
