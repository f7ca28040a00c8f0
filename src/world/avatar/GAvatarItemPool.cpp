/*
 * Turns an item id, a position and a wearer into a template path and hands out a pooled piece for
 * it. MakeRequest packs the request, which travels through the base pool as custom data, so that a
 * new instance can be set up in CreateItem and a late one finished in AsyncLoadComplete. New or
 * reused, a delivered piece passes through TakeFor before the caller gets it. FreeItem is the way
 * back.
 */
#include "world/avatar/GAvatarItemPool.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "startup/GPathUtil.h"
#include "world/avatar/GAvatarItemBody.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/avatar/GAvatarItemCtrl.h"
#include "world/avatar/GAvatarItemWeapon.h"
#include "world/avatar/GAvatarPrefabUtil.h"
#include "world/objects/GObject.h"
#include "world/objects/GResPath.h"

std::string AvatarItemInfo::ToString() const { return GFormat::Format("{0}_{1}_{2}", typeJob, equipPos, itemId); }

// A reused instance does not come through here, so whatever changes per request belongs in
// TakeFor.
GPrefabPool::Item GAvatarItemPool::CreateItem(const Template& sourceObject, const std::any& customData) {
  Item item = GPrefabPool::CreateItem(sourceObject, customData);
  engine::GameObject* go = item.Get();
  if (!go) return item;
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* info = std::any_cast<AvatarItemInfo>(&customData);
  if (!info) {
    GLog::LogWarning("CreateItem AvatarItemInfo casting fail. {0}", go->GetName());
    return item;
  }
  GAvatarItemBase* piece = go->GetComponent<GAvatarItemBase>();
  if (!piece) {
    GLog::LogWarning("CreateItem Create fail. {0}", go->GetName());
    return item;
  }
  // A failed Create is only logged; the instance is returned all the same.
  if (!piece->Create(info->itemId, info->equipPos)) GLog::LogWarning("CreateItem Create fail. {0}", info->ToString());
  return item;
}

AvatarItemInfo GAvatarItemPool::MakeRequest(int32_t tableId, Type_AvatarEquipPosition equipPos,
                                            GAvatarItemCtrl* owner) const {
  AvatarItemInfo info;
  GObject* wearer = owner ? owner->GetOwnerObj() : nullptr;
  // The job picks the player row and, for weapons and bodies, the folder; a request without a
  // wearer goes out as None.
  info.typeJob = wearer ? wearer->GetJob() : Type_Job::None;
  info.equipPos = equipPos;
  info.itemId = tableId;
  info.owner = owner;
  return info;
}

GAvatarItemBase* GAvatarItemPool::TakeFor(GAvatarItemBase* item, const AvatarItemInfo& info) {
  // The row comes first: for a booster, OnAllocItem may enter the idle state at once, and
  // ChangeMotion reads the names that ApplyRequest set.
  item->ApplyRequest(info.itemId, info.equipPos);
  item->OnAllocItem(info.owner);
  return item;
}

GAvatarItemBody* GAvatarItemPool::CreateBody(int32_t tableId, GAvatarItemCtrl* owner) {
  // Uses the header's template, which finds the path, allocates an instance and calls TakeFor, and
  // not the override above.
  return CreateItem<GAvatarItemBody>(MakeRequest(tableId, Type_AvatarEquipPosition::AvatarBody, owner));
}

GAvatarItemWeapon* GAvatarItemPool::CreateWeapon(int32_t tableId, bool isRight, GAvatarItemCtrl* owner) {
  return CreateItem<GAvatarItemWeapon>(MakeRequest(
      tableId, isRight ? Type_AvatarEquipPosition::AvatarWeaponRight : Type_AvatarEquipPosition::AvatarWeaponLeft,
      owner));
}

GAvatarItemBooster* GAvatarItemPool::CreateBooster(int32_t tableId, GAvatarItemCtrl* owner) {
  return CreateItem<GAvatarItemBooster>(MakeRequest(tableId, Type_AvatarEquipPosition::AvatarBooster, owner));
}

void GAvatarItemPool::AsyncCreateAvatarItem(int32_t tableId, Type_AvatarEquipPosition equipPos, GAvatarItemCtrl* owner,
                                            std::function<void(GAvatarItemBase*)> onComplete) {
  AvatarItemInfo info = MakeRequest(tableId, equipPos, owner);
  info.onComplete = std::move(onComplete);
  const std::string path = GetPrefabPath(info);
  if (path.empty()) return;
  GObject* wearer = owner ? owner->GetOwnerObj() : nullptr;
  AsyncAllocItem(
      path,
      [this](const std::string& p, engine::GameObject* instance, const std::any& data) {
        AsyncLoadComplete(p, instance, data);
      },
      wearer ? wearer->transform() : nullptr, std::any(info));
}

void GAvatarItemPool::AsyncLoadComplete(const std::string& path, engine::GameObject* instance,
                                        const std::any& customData) {
  const auto* info = std::any_cast<AvatarItemInfo>(&customData);
  if (!info) {
    GLog::LogWarning("AsyncLoadComplete customData is null. {0}", path);
    return;
  }
  if (!instance) {
    GLog::LogWarning("AsyncLoadComplete prefab is null. {0}", path);
    // Passing null on lets the record leave ResLoadReq and report to its wearer.
    if (info->onComplete) info->onComplete(nullptr);
    return;
  }
  GAvatarItemBase* piece = instance->GetComponent<GAvatarItemBase>();
  if (!piece) {
    GLog::LogWarning("AsyncLoadComplete GetComponent fail. {0}", path);
    GPrefabPool::FreeItem(instance);  // back to its pool rather than left in use
    return;
  }
  // Must precede the callback, which may free the piece at once if its record was taken off
  // meanwhile.
  TakeFor(piece, *info);
  if (info->onComplete) info->onComplete(piece);
}

void GAvatarItemPool::FreeItem(GAvatarItemBase* item) {
  if (!item) return;
  // The piece resets itself before its object returns to the pool, where the next request may take
  // it.
  item->OnFreeItem();
  GPrefabPool::FreeItem(item->gameObject());
}

std::string GAvatarItemPool::GetPrefabPath(const AvatarItemInfo& info) const {
  std::string name;
  if (!GAvatarPrefabUtil::GetAvatarPrefabName(info.typeJob, info.equipPos, info.itemId, name)) {
    GLog::LogWarning("CreateItem GetAvatarPrefabName fail. {0}", info.ToString());
    return "";
  }
  // Not a failure, hence no warning: a booster with id 0 gets an empty name with a true result.
  if (name.empty()) return "";
  GPathUtil* paths = GPathUtil::Get();
  switch (info.equipPos) {
    case Type_AvatarEquipPosition::AvatarWeaponRight:
    case Type_AvatarEquipPosition::AvatarWeaponLeft:
      // A name that is not plain goes through GResPath::Under instead of being joined to the job's
      // weapon folder.
      if (!GResPath::IsPlainName(name)) return GResPath::Under("", name);
      return paths->BuildPlayerWeaponPath(info.typeJob, name);
    case Type_AvatarEquipPosition::AvatarBody:
      if (!GResPath::IsPlainName(name)) return GResPath::Under("", name);
      return paths->BuildPlayerBodyPath(info.typeJob, name);
    case Type_AvatarEquipPosition::AvatarBooster:
      if (!GResPath::IsPlainName(name)) return GResPath::Under("", name);
      return paths->BuildPlayerBoosterPath(info.typeJob, name);
    default: GLog::LogWarning("CreateItem equipPos not support. {0}", info.ToString()); return "";
  }
}
