/*
 * Enters server-created objects in an id map, takes them out again and answers searches over it.
 * The create calls share one path: refuse an id already in the map, obtain the object (the avatar
 * from its singleton, the rest from the pool of their kind), then let Register store it and hand
 * it its data. Remove undoes this, choosing the pool by the type held in the id. Searches walk the
 * map and skip references whose object has been destroyed, so an entry can outlive its object
 * until Remove erases it.
 */
#include "world/objects/GObjectMgr.h"

#include <algorithm>

#include "core/GLog.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMinionPool.h"
#include "world/monsters/GMonster.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpc.h"
#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GOtherPlayerPool.h"

template <class T>
T* GObjectMgr::Register(uint64_t objectID, T* object, const std::shared_ptr<GObjectData>& data) {
  // The entry exists before ChangeObjectData runs, so a lookup by id from inside that call already
  // finds the object.
  m_dicObjects[objectID] = engine::Ref<GObject>(object);
  object->ChangeObjectData(data);
  return object;
}

GAvatar* GObjectMgr::CreateAvatar(uint64_t objectID, const std::shared_ptr<GPlayerData>& playerData) {
  // Refused before the singleton is touched, so a repeated request leaves the registered avatar as
  // it is.
  if (m_dicObjects.count(objectID)) {
    GLog::LogWarning("CreateAvatar fail. already create object id {0}", objectID);
    return nullptr;
  }
  GAvatar* avatar = GAvatar::Get();
  if (!avatar || !avatar->Create(playerData)) {
    GLog::LogWarning("GAvatar Create fail");
    return nullptr;
  }
  // No pool takes the avatar, so it is activated here, ahead of the ChangeObjectData inside
  // Register.
  avatar->OnAllocItem();
  Register(objectID, avatar, playerData);
  OnNotifyAvatarCreate();
  return avatar;
}

// The message formats take different arguments: alreadyFormat gets only the id, failFormat gets
// failArg as {0} and the id as {1}.
template <class Item, class Pool, class FailArg>
Item* GObjectMgr::CreatePooled(uint64_t objectID, const std::shared_ptr<GObjectData>& data, const char* alreadyFormat,
                               const char* failFormat, const FailArg& failArg) {
  if (m_dicObjects.count(objectID)) {
    GLog::LogWarning(alreadyFormat, objectID);
    return nullptr;
  }
  Pool* pool = Pool::Get();
  Item* item = pool ? pool->AllocItem(data) : nullptr;
  if (!item) {
    GLog::LogWarning(failFormat, failArg, objectID);
    return nullptr;
  }
  return Register(objectID, item, data);
}

GOtherPlayer* GObjectMgr::CreateOtherPlayer(uint64_t objectID, const std::shared_ptr<GPlayerData>& playerData) {
  // The job is needed only for the failure message, but it is evaluated before the call even when
  // nothing fails, hence the null test.
  return CreatePooled<GOtherPlayer, GOtherPlayerPool>(objectID, playerData,
                                                      "CreateOtherPlayer fail. already create object id {0}",
                                                      "GOtherPlayer AllocItem fail. {0} {1}",
                                                      playerData ? playerData->Job : 0);
}

namespace {
// Evaluated before each pooled create that uses it, so missing data gives id 0 in the message
// instead of a null access.
ObjectGuid IdOf(const std::shared_ptr<GObjectData>& data) { return ObjectGuid(data ? data->ObjectId : 0); }
}  // namespace

GMonster* GObjectMgr::CreateMonster(uint64_t objectID, const std::shared_ptr<GMonsterData>& monsterData) {
  return CreatePooled<GMonster, GMonsterPool>(objectID, monsterData, "CreateMonster fail. already create object id {0}",
                                              "CreateMonster AllocItem fail. {0} {1}", IdOf(monsterData));
}

GNpc* GObjectMgr::CreateNpc(uint64_t objectID, const std::shared_ptr<GNpcData>& npcData) {
  return CreatePooled<GNpc, GNpcPool>(objectID, npcData, "CreateNpc fail. already create object id {0}.",
                                      "CreateNpc AllocItem fail. {0} {1}", IdOf(npcData));
}

GMinion* GObjectMgr::CreateMinion(uint64_t objectID, const std::shared_ptr<GMinionData>& minionData) {
  return CreatePooled<GMinion, GMinionPool>(objectID, minionData, "CreateMinion fail. already create object id {0}.",
                                            "CreateMinion AllocItem fail. {0} {1}", IdOf(minionData));
}

// The map is not touched: the pool gets model data built from the table id, and without a pool the
// request is dropped.
void GObjectMgr::PreCreateMonster(int32_t tableId, int32_t count) {
  if (GMonsterPool* pool = GMonsterPool::Get()) pool->PreCreate(GMonster::IndexToMonsterData(tableId), count);
}

void GObjectMgr::PreCreateNpc(int32_t tableId, int32_t count) {
  if (GNpcPool* pool = GNpcPool::Get()) pool->PreCreate(GNpc::IndexToNpcData(tableId), count);
}

// Despawn, give back, erase, in that order: the entry stays in the map while the first two run, so
// code they call can still look the object up.
void GObjectMgr::Remove(uint64_t objectID) {
  auto it = m_dicObjects.find(objectID);
  if (it == m_dicObjects.end()) {
    GLog::LogWarning("Remove fail. object id {0}.", ObjectGuid(objectID));
    return;
  }
  // A copy, because Despawn may change the map and the iterator must not be used after it.
  engine::Ref<GObject> ref = it->second;
  if (GObject* obj = ref.Get()) {
    obj->Despawn();
    // The despawn may have destroyed it; look again before giving it back.
    if ((obj = ref.Get())) {
      // The type is read from the id, not from the object. Player covers both the avatar and other
      // players, so that case asks the object too.
      switch (ObjectGuid(objectID).ObjectType()) {
        case ObjectTypeId::Player:
          if (obj->IsAvatar()) obj->OnFreeItem();
          else if (GOtherPlayerPool* pool = GOtherPlayerPool::Get()) pool->FreeItem(dynamic_cast<GOtherPlayer*>(obj));
          break;
        case ObjectTypeId::Monster:
          if (GMonsterPool* pool = GMonsterPool::Get()) pool->FreeItem(dynamic_cast<GMonster*>(obj));
          break;
        case ObjectTypeId::Npc:
          if (GNpcPool* pool = GNpcPool::Get()) pool->FreeItem(dynamic_cast<GNpc*>(obj));
          break;
        case ObjectTypeId::Minion:
          if (GMinionPool* pool = GMinionPool::Get()) pool->FreeItem(dynamic_cast<GMinion*>(obj));
          break;
        default:
          break;
      }
    }
  }
  // Erased by key, which does nothing if the entry has already gone, where the old iterator could
  // dangle.
  m_dicObjects.erase(objectID);
}

// With false the avatar is despawned but stays registered. For an avatar and two monsters,
// Clear(false) leaves one entry and Clear(true) none. An entry whose object is already destroyed
// is removed in both cases.
void GObjectMgr::Clear(bool isAvatarDestroy) {
  std::vector<uint64_t> ids;
  ids.reserve(m_dicObjects.size());
  std::vector<engine::Ref<GObject>> avatars;
  for (const auto& [id, ref] : m_dicObjects) {
    GObject* o = ref.Get();
    if (!isAvatarDestroy && o && o->IsAvatar()) {
      avatars.push_back(ref);
      continue;
    }
    ids.push_back(id);
  }
  for (const auto& ref : avatars)
    if (GObject* a = ref.Get()) a->Despawn();
  // Remove looks each id up again, so one that an earlier removal already took out only logs a
  // warning.
  for (uint64_t id : ids) Remove(id);
}

// A destroyed object counts as a miss here, although IsRegistered still answers true until its
// entry is erased.
GObject* GObjectMgr::Find(uint64_t objectId) const {
  auto it = m_dicObjects.find(objectId);
  GObject* o = it == m_dicObjects.end() ? nullptr : it->second.Get();
  if (!o) GLog::Log("find object fail. {0}", ObjectGuid(objectId));
  return o;
}

// Compares the type in the object's guid, so asking for Player can return the avatar too;
// FindOtherPlayers goes by a predicate instead.
std::vector<GObject*> GObjectMgr::GetObjects(ObjectTypeId objectType) const {
  std::vector<GObject*> out;
  ForEach([&](GObject* o) {
    if (o->GetObjectType() == objectType) out.push_back(o);
  });
  return out;
}

std::vector<GOtherPlayer*> GObjectMgr::FindOtherPlayers() const {
  std::vector<GOtherPlayer*> out;
  ForEach([&](GObject* o) {
    if (!o->IsOtherPlayer()) return;
    if (auto* p = dynamic_cast<GOtherPlayer*>(o)) out.push_back(p);
  });
  return out;
}

std::vector<GNpc*> GObjectMgr::FindNpc(int32_t tableId) const {
  std::vector<GNpc*> out;
  ForEach([&](GObject* o) {
    if (!o->IsNpc() || o->GetTableIndex() != tableId) return;
    if (auto* n = dynamic_cast<GNpc*>(o)) out.push_back(n);
  });
  return out;
}

std::vector<GMonster*> GObjectMgr::FindMonster(int32_t tableId) const {
  std::vector<GMonster*> out;
  ForEach([&](GObject* o) {
    if (!o->IsMonster() || o->GetTableIndex() != tableId) return;
    if (auto* m = dynamic_cast<GMonster*>(o)) out.push_back(m);
  });
  return out;
}

// A negative tableID switches the table filter off; 0 still filters. With candidates at distances
// 12, 7 and 7 in id order, best goes from 10000 to 12 to 7, and the second 7 fails the strict
// comparison, so the lower id wins.
GObject* GObjectMgr::FindNearest(ObjectTypeId objectType, const GObject* targetObj, int32_t tableID) const {
  if (!targetObj) {
    if (!GAvatar::IsSafe()) return nullptr;
    targetObj = GAvatar::Get();
  }
  const engine::Vector3 from = targetObj->GetPos();
  float best = kNearestSearchLimit;
  GObject* bestObj = nullptr;
  ForEach([&](GObject* o) {
    if (o == targetObj || o->GetObjectType() != objectType) return;
    if (tableID >= 0 && o->GetTableIndex() != tableID) return;
    float d = engine::Vector3::Distance(from, o->GetPos());
    if (d < best) {
      best = d;
      bestObj = o;
    }
  });
  return bestObj;
}

GObject* GObjectMgr::FindNearestObject(ObjectTypeId objectType, const GObject* targetObj) const {
  return FindNearest(objectType, targetObj, -1);
}

GNpc* GObjectMgr::FindNearestObjectByNpc(int32_t tableID, const GObject* targetObj) const {
  // The cast turns a miss into none, and also a nearest object that is not a GNpc; the next
  // nearest is not tried.
  return dynamic_cast<GNpc*>(FindNearest(ObjectTypeId::Npc, targetObj, tableID));
}

GObject* GObjectMgr::FindNearestNpc(int32_t /*tableID*/, const GObject* targetObj) const {
  return FindNearest(ObjectTypeId::Npc, targetObj, -1);
}

void GObjectMgr::ModifyShadowSetting(bool isRealTimeShadow) {
  // This walks the live map, so the call must not add or remove objects. An object whose model is
  // not safe ignores the setting.
  ForEach([&](GObject* o) { o->GetObjectRes()->ModifyShadowSetting(isRealTimeShadow); });
}

void GObjectMgr::OnChangeLanguage() {
  // Works on a copy of the references, so an override may create or remove objects; those
  // destroyed meanwhile are skipped.
  std::vector<engine::Ref<GObject>> objects;
  for (const auto& [id, ref] : m_dicObjects) objects.push_back(ref);
  for (const auto& ref : objects)
    if (GObject* o = ref.Get()) o->OnChangeLanguage();
}

void GObjectMgr::RegAvatarCreateComplete(const Callback& onFunc) {
  // Equal delegates are refused, so a listener is called once for each avatar creation.
  if (std::find(m_EventAvatarCreateComplete.begin(), m_EventAvatarCreateComplete.end(), onFunc) !=
      m_EventAvatarCreateComplete.end()) {
    GLog::LogWarning("RegAvatarCreateComplete add fail.");
    return;
  }
  m_EventAvatarCreateComplete.push_back(onFunc);
}

void GObjectMgr::UnRegAvatarCreateComplete(const Callback& onFunc) {
  auto it = std::find(m_EventAvatarCreateComplete.begin(), m_EventAvatarCreateComplete.end(), onFunc);
  if (it == m_EventAvatarCreateComplete.end()) {
    GLog::LogWarning("UnRegAvatarCreateComplete remove fail.");
    return;
  }
  m_EventAvatarCreateComplete.erase(it);
}

void GObjectMgr::OnNotifyAvatarCreate() {
  // Listeners may register or unregister during the round because a copy is walked; such changes
  // count from the next round.
  std::vector<Callback> listeners = m_EventAvatarCreateComplete;
  for (const Callback& f : listeners)
    if (f) f();
}
