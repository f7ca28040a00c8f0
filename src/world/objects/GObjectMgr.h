#pragma once
// The registry of the world objects the server created on this client, by
// 64-bit object id: the avatar, other players, monsters, NPCs and minions.
//
// It owns the registry, not the objects: other players, monsters, NPCs and
// minions belong to their pools (taken on creation, given back by Remove), the
// avatar to its singleton (Create on every creation, only OnFreeItem on
// removal). An object is registered from its creation until Remove (or Clear);
// one object per id. Pointers it hands out stay valid while the object is
// registered; an object destroyed behind the registry's back reads as absent.
// Lists are fresh on every call, in the registry's order (ascending id); a
// miss answers none or an empty list. The avatar-created listeners live for
// the whole run. A component singleton, kept across scene loads. Main thread
// only; Clear collects the ids before it removes any.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Delegate.h"
#include "engine/TypeName.h"
#include "net/protocol/GMinionData.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "world/objects/GObject.h"
#include "core/GLog.h"

class GAvatar;
class GMinion;
class GMonster;
class GNpc;
class GOtherPlayer;

class GObjectMgr : public GSingletoneByComponent<GObjectMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
 public:
  using Callback = engine::Delegate<void()>;
  // The nearest searches see nothing this far away or farther.
  static constexpr float kNearestSearchLimit = 10000.0f;

  GAvatar* CreateAvatar(uint64_t objectID, const std::shared_ptr<GPlayerData>& playerData);
  GOtherPlayer* CreateOtherPlayer(uint64_t objectID, const std::shared_ptr<GPlayerData>& playerData);
  GMonster* CreateMonster(uint64_t objectID, const std::shared_ptr<GMonsterData>& monsterData);
  GNpc* CreateNpc(uint64_t objectID, const std::shared_ptr<GNpcData>& npcData);
  GMinion* CreateMinion(uint64_t objectID, const std::shared_ptr<GMinionData>& minionData);
  void PreCreateMonster(int32_t tableId, int32_t count);
  void PreCreateNpc(int32_t tableId, int32_t count);
  void Remove(uint64_t objectID);
  void Clear(bool isAvatarDestroy);

  GObject* Find(uint64_t objectId) const;
  // Whether the id is in the registry (no message either way).
  bool IsRegistered(uint64_t objectId) const { return m_dicObjects.count(objectId) != 0; }
  template <class T>
  T* Find(uint64_t objectId) const;
  std::vector<GObject*> GetObjects(ObjectTypeId objectType) const;
  template <class T>
  std::vector<T*> GetObjects(ObjectTypeId typeId) const;
  template <class T>
  std::vector<T*> GetObjects(const GObject* targetObj, bool isEnemy) const;
  template <class T>
  std::vector<T*> GetAllys(const GObject* targetObj) const { return GetObjects<T>(targetObj, false); }
  template <class T>
  std::vector<T*> GetEnemys(const GObject* targetObj) const { return GetObjects<T>(targetObj, true); }
  std::vector<GOtherPlayer*> FindOtherPlayers() const;
  std::vector<GNpc*> FindNpc(int32_t tableId) const;
  std::vector<GMonster*> FindMonster(int32_t tableId) const;
  // The nearest object (straight-line distance, strictly below the limit; the
  // first met on a tie) of that object type to the target, never the target
  // itself; the avatar is the target when none is given.
  GObject* FindNearestObject(ObjectTypeId objectType, const GObject* targetObj) const;
  GNpc* FindNearestObjectByNpc(int32_t tableID, const GObject* targetObj) const;
  // The nearest NPC of any table id (the table id does not filter).
  GObject* FindNearestNpc(int32_t tableID, const GObject* targetObj) const;

  void ModifyShadowSetting(bool isRealTimeShadow);
  void OnChangeLanguage();
  void RegAvatarCreateComplete(const Callback& onFunc);
  void UnRegAvatarCreateComplete(const Callback& onFunc);
  void OnNotifyAvatarCreate();

  size_t GetCount() const { return m_dicObjects.size(); }

 private:
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& [id, ref] : m_dicObjects)
      if (GObject* o = ref.Get()) visit(o);
  }
  // Registers a taken object and gives it its data.
  template <class T>
  T* Register(uint64_t objectID, T* object, const std::shared_ptr<GObjectData>& data);
  // Takes an object from the pool of its kind and registers it; none, with the
  // kind's warnings, for an id already registered or without an object.
  template <class Item, class Pool, class FailArg>
  Item* CreatePooled(uint64_t objectID, const std::shared_ptr<GObjectData>& data, const char* alreadyFormat,
                     const char* failFormat, const FailArg& failArg);
  GObject* FindNearest(ObjectTypeId objectType, const GObject* targetObj, int32_t tableID) const;

  std::map<uint64_t, engine::Ref<GObject>> m_dicObjects;
  std::vector<Callback> m_EventAvatarCreateComplete;
};

template <class T>
T* GObjectMgr::Find(uint64_t objectId) const {
  GObject* o = Find(objectId);
  if (!o) return nullptr;
  T* t = dynamic_cast<T*>(o);
  if (!t) GLog::LogWarning("object casting fail. {0} -> {1}", o->GetDevName(), engine::ShortTypeName<T>());
  return t;
}

template <class T>
std::vector<T*> GObjectMgr::GetObjects(ObjectTypeId typeId) const {
  std::vector<T*> out;
  ForEach([&](GObject* o) {
    if (o->GetObjectType() != typeId) return;
    if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
  });
  return out;
}

template <class T>
std::vector<T*> GObjectMgr::GetObjects(const GObject* targetObj, bool isEnemy) const {
  std::vector<T*> out;
  if (!targetObj) return out;
  ForEach([&](GObject* o) {
    T* t = dynamic_cast<T*>(o);
    if (t && targetObj->IsEnemy(o) == isEnemy) out.push_back(t);
  });
  return out;
}
