#pragma once
// The pool of equipment pieces, one pool of instances per template path. A
// new instance's piece is created with the request that caused it (its
// renderers and meshes recorded); every request then gives the piece its row,
// position and wearer. Paths: "Player/<Job>/<name>" for weapons and bodies,
// "Player/Booster/<name>" for boosters (names that would leave the folder give
// no path). A component singleton kept across scene loads; failures are
// warnings and no piece.

#include <any>
#include <functional>
#include <string>

#include "core/GSingletoneByPrefabPool.h"
#include "startup/GPrefabPool.h"
#include "world/avatar/AvatarItemInfo.h"

class GAvatarItemBase;
class GAvatarItemBody;
class GAvatarItemBooster;
class GAvatarItemWeapon;

class GAvatarItemPool : public GSingletoneByPrefabPool<GAvatarItemPool> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
 public:
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;

  GAvatarItemBody* CreateBody(int32_t tableId, GAvatarItemCtrl* owner);
  GAvatarItemWeapon* CreateWeapon(int32_t tableId, bool isRight, GAvatarItemCtrl* owner);
  GAvatarItemBooster* CreateBooster(int32_t tableId, GAvatarItemCtrl* owner);
  // The piece later (at once when its template is loaded); nothing is called
  // for a position without a piece (an empty path).
  void AsyncCreateAvatarItem(int32_t tableId, Type_AvatarEquipPosition equipPos, GAvatarItemCtrl* owner,
                             std::function<void(GAvatarItemBase*)> onComplete);
  // Gives a piece back: its bones restored, its object under the pool.
  void FreeItem(GAvatarItemBase* item);
  std::string GetPrefabPath(const AvatarItemInfo& info) const;

  template <class T>
  T* CreateItem(const AvatarItemInfo& info);

 private:
  AvatarItemInfo MakeRequest(int32_t tableId, Type_AvatarEquipPosition equipPos, GAvatarItemCtrl* owner) const;
  void AsyncLoadComplete(const std::string& path, engine::GameObject* instance, const std::any& customData);
  GAvatarItemBase* TakeFor(GAvatarItemBase* item, const AvatarItemInfo& info);
};

template <class T>
T* GAvatarItemPool::CreateItem(const AvatarItemInfo& info) {
  const std::string path = GetPrefabPath(info);
  if (path.empty()) return nullptr;
  T* item = AllocItem<T>(path, nullptr, std::any(info));
  if (!item) {
    GLog::LogWarning("CreateItem AllocItem fail. {0}", info.ToString());
    return nullptr;
  }
  TakeFor(item, info);
  return item;
}
