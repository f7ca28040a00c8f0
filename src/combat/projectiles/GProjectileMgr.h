#pragma once
// Every projectile in flight.
//
// Contract: Allocate takes a projectile of a kind from GProjectilePool and a
// resource object (an instance of an effect template) from the template pool
// (GPrefabPool), both children of the manager, and registers the projectile
// as live (IsPlaying, not started); a failure is a warning and none, and
// leaves nothing allocated. Each frame, after the flights (GTweenerMgr), the
// live projectiles step in allocation order; one that has stopped playing is
// removed on the next frame: its flight is dropped without callback, its
// resource object and itself go back to their pools. Remove does so at once
// for a live projectile and ignores any other (one already removed), so a
// holder's stale pointer never frees a resource object that serves another
// projectile; holders that keep a projectile across frames also compare its
// AllocSerial. RemoveAll removes everything and destroys both pools, which
// later allocations make again. Removal during the frame's walk waits for the
// end of the walk. A projectile pointer stays valid until the pools are
// destroyed. The segments' pre-flight waits run as routines on this component.
// A scene-object singleton kept across scene loads. Main thread only.

#include <any>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/flight/eEaseType.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GMovementExtension.h"
#include "combat/projectiles/GProjectile.h"
#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"

class GPrefabPool;
class GProjectilePool;

class GProjectileMgr : public GSingletoneByComponent<GProjectileMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::Projectiles;
  using Template = std::shared_ptr<engine::ObjectTemplate>;
  using OnCompletedFunc = GMovementData::OnCompletedFunc;
  using eType = GProjectile::eType;

  // A live projectile; `noted` while it waits in m_Nodes for its removal.
  struct Live {
    std::shared_ptr<GProjectile> projectile;
    bool noted = false;
  };
  using List = std::list<Live>;

  GProjectileMgr();
  ~GProjectileMgr() override;

  void OnCreateInstance() override;
  void Update() override { LoopQueue(); }
  void OnDestroy() override;

  template <class T>
  T* Allocate(const std::string& sourcePath, const engine::Vector3& scale, eType type) {
    return static_cast<T*>(AllocateByPath(sourcePath, scale, type, &IsA<T>));
  }
  template <class T>
  T* Allocate(const Template& sourcePrefab, const engine::Vector3& scale, eType type) {
    return static_cast<T*>(AllocateByPrefab(sourcePrefab, scale, type, &IsA<T>));
  }

  void Remove(GProjectile* projectile);
  void RemoveAll();
  void LoopQueue();
  bool IsExpired(const GProjectile* projectile) const { return projectile && !projectile->IsPlaying; }
  // Destroys both pools (their objects with them).
  void Destroy();
  // Whether the projectile is live in the use that `serial` names.
  bool IsLive(const GProjectile* projectile, uint32_t serial) const;

  // -- shooting shortcuts: allocate, fill the current segment, start (CustomShot: not started).
  // `Source` is a template path (std::string) or a template.
  template <class Source>
  GProjectile* Shot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                    const engine::Vector3& endPos, float speed, eEaseType ease, eType type,
                    OnCompletedFunc oncomplete, std::any obj) {
    GProjectile* p = Prepared<GProjectile>(source, scale, type, ease, speed, startPos, endPos, std::move(obj),
                                           std::move(oncomplete));
    return p ? GMovementExtension::OnShoted(p) : nullptr;
  }
  template <class Source>
  GProjectile* Shot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                    engine::GameObject* target, float speed, eEaseType ease, eType type, OnCompletedFunc oncomplete,
                    std::any obj) {
    GProjectile* p = Prepared<GProjectile>(source, scale, type, ease, speed, startPos, engine::Vector3::zero(),
                                           std::move(obj), std::move(oncomplete));
    if (!p) return nullptr;
    GMovementExtension::SetTarget(p, target, engine::Vector3::zero(), true);
    return GMovementExtension::OnShoted(p);
  }
  template <class Source>
  GProjectile* PathShot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                        std::vector<engine::Vector3> path, ePathType pathtype, float speed, eEaseType ease, eType type,
                        OnCompletedFunc oncomplete, std::any obj) {
    GProjectile* p = Prepared<GProjectile>(source, scale, type, ease, speed, startPos, engine::Vector3::zero(),
                                           std::move(obj), std::move(oncomplete));
    if (!p) return nullptr;
    GMovementExtension::SetPath(p, std::move(path), pathtype, true);
    return GMovementExtension::OnShoted(p);
  }
  template <class Source>
  GProjectile* FixedPathShot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                             const engine::Vector3& endPos, float angle, float offsetX, float heightY, float offsetZ,
                             ePathType pathtype, float speed, eEaseType ease, eType type, OnCompletedFunc oncomplete,
                             std::any obj) {
    GProjectile* p = Prepared<GProjectile>(source, scale, type, ease, speed, startPos, endPos, std::move(obj),
                                           std::move(oncomplete));
    if (!p) return nullptr;
    GMovementExtension::SetFixedPath(p, angle, offsetX, heightY, offsetZ, pathtype, 10, true);
    return GMovementExtension::OnShoted(p);
  }
  template <class Source>
  GProjectile* FixedPathShot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                             engine::GameObject* target, float angle, float offsetX, float heightY, float offsetZ,
                             ePathType pathtype, float speed, eEaseType ease, eType type, OnCompletedFunc oncomplete,
                             std::any obj) {
    GProjectile* p = Prepared<GProjectile>(source, scale, type, ease, speed, startPos, engine::Vector3::zero(),
                                           std::move(obj), std::move(oncomplete));
    if (!p) return nullptr;
    GMovementExtension::SetTarget(p, target, engine::Vector3::zero(), true);
    GMovementExtension::SetFixedPath(p, angle, offsetX, heightY, offsetZ, pathtype, 10, true);
    return GMovementExtension::OnShoted(p);
  }
  template <class T, class Source>
  T* CustomShot(const Source& source, const engine::Vector3& scale, const engine::Vector3& startPos,
                const engine::Vector3& endPos, float speed, eEaseType ease, eType type) {
    return Prepared<T>(source, scale, type, ease, speed, startPos, endPos, std::any(), nullptr);
  }

  const List& GetDatas() const { return m_Datas; }
  GPrefabPool* GetResPoolMgr() const;
  GProjectilePool* GetProjPoolMgr() const;

  std::vector<List::iterator> m_Nodes;
  List m_Datas;
  engine::Ref<GPrefabPool> m_ResPoolMgr;
  engine::Ref<GProjectilePool> m_ProjPoolMgr;

 private:
  // A projectile whose current segment has its base data.
  template <class T, class Source>
  T* Prepared(const Source& source, const engine::Vector3& scale, eType type, eEaseType ease, float speed,
              const engine::Vector3& startPos, const engine::Vector3& endPos, std::any obj, OnCompletedFunc oncomplete) {
    T* p = Allocate<T>(source, scale, type);
    if (p) GMovementExtension::SetBaseData(p, ease, speed, startPos, endPos, std::move(obj), std::move(oncomplete), true);
    return p;
  }
  template <class T>
  static bool IsA(const GProjectile* p) {
    if constexpr (std::is_same_v<T, GProjectile>) return true;
    else return dynamic_cast<const T*>(p) != nullptr;
  }
  using Accepts = bool (*)(const GProjectile*);
  GProjectile* AllocateByPath(const std::string& sourcePath, const engine::Vector3& scale, eType type, Accepts accepts);
  GProjectile* AllocateByPrefab(const Template& sourcePrefab, const engine::Vector3& scale, eType type,
                                Accepts accepts);
  // Steps 3 to 5 of an allocation, with the resource object taken; gives it
  // back when no projectile of the kind (and type) can be had.
  GProjectile* Attach(engine::GameObject* resource, engine::Vector3 scale, eType type, Accepts accepts);
  List::iterator FindLive(const GProjectile* projectile);
  void Note(List::iterator node);
  // Steps 1 to 3 of a removal: the flight, the resource object, the projectile.
  void Release(Live& live);
  void RemoveNoted();

  bool m_Walking = false;
  bool m_DestroyAfterWalk = false;
};
