#pragma once
// The interface template pool: for each template path, the loaded template and
// a free list of instances that were handed out and given back, so that
// closing and reopening interface reuses scene objects.
//
// Contract:
// - FindInPool hands out the oldest returned instance of the path (or a new
//   one), reset to zero position, identity rotation and unit scale, active,
//   after the message "OnAlloc" reached the components of its object. Null for
//   a path whose template does not exist (the load is tried again next time).
// - FreeUI gives back an object and every pooled instance nested in it (its own
//   first, then depth first): each receives "OnFree", loses every widget-state
//   override, is deactivated and parked under the pool's object. With clearing,
//   each one and the free list of its template are destroyed instead (the
//   template stays loaded). An instance already free is skipped, so giving back
//   twice is harmless. Instances still handed out when their template's list
//   is cleared stay known and come back to the free list as usual; one that no
//   entry knows (its template was forgotten) is destroyed, as it could never be
//   handed out again.
// - An entry's refCount is the number of its instances handed out now.
// - Instances in use are owned by their users' parents; free ones by the pool's
//   object. The pool lives for the whole run (kept across scene loads).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"

class GUIPoolMgr : public GSingletoneByComponent<GUIPoolMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "Manager/GUIPoolMgr", true)
 public:
  // The marker the pool puts on every instance it makes; it stays for the
  // instance's whole life.
  class _Pool : public engine::Component {
   public:
    bool m_bFree = false;  // in the free list
    std::string m_Key;     // the template path of its entry
  };

  class PoolInfo {
   public:
    // Loads the template at `path`; m_Key stays empty when there is none.
    PoolInfo(const std::string& path, engine::Transform* parking);

    engine::GameObject* GetInstance(engine::GameObject* parentObj);
    // Takes an instance back (false when the entry does not know it); with
    // `clearList` destroys it and every free instance of the entry instead.
    bool Free(engine::GameObject* go, bool clearList);
    void DestoryAll(bool bExcludeOriginal);
    void RefreshAsscessTick();

    std::shared_ptr<engine::ObjectTemplate> Original;
    std::vector<engine::Ref<engine::GameObject>> listObjs;  // oldest returned first
    std::unordered_set<int32_t> setInstanceID;              // handed out now
    float fTick = 0;
    int refCount = 0;
    std::string m_Key;

   private:
    void DestroyFree();  // destroys and forgets the free instances

    engine::Ref<engine::Transform> m_Parking;
  };

  engine::GameObject* FindInPool(const std::string& path, engine::GameObject* parentObj);
  void FreeUI(engine::GameObject* obj, bool clearInstances);
  // Destroys every free instance; with `bDestoryOrignal` also forgets the templates.
  void DestoryAll(bool bDestoryOrignal);

  void OnDestroyInstance() override;

  // For inspection: the entry of a path, or null.
  const PoolInfo* FindPoolInfo(const std::string& path) const;

  std::unordered_map<std::string, std::unique_ptr<PoolInfo>> m_UIpool;
};
