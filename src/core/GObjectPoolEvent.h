#pragma once
// The handler of a GObjectPool / GObjectPoolGroup: makes, destroys and is told
// about the items. `ObjectType` is the item handle (see GPoolItem.h);
// `customData` is whatever the caller passed through, empty by default.

#include <any>

template <class SourceType, class ObjectType>
class GObjectPoolEvent {
 public:
  virtual ~GObjectPoolEvent() = default;
  // A new item made from the pool's source; none means failure.
  virtual ObjectType CreateItem(const SourceType& sourceObject, const std::any& customData) = 0;
  // For each item when its pool is destroyed.
  virtual void DestroyItem(const ObjectType& item) = 0;
  // For each item in use on every Update of the pool; true returns it.
  virtual bool IsExpired(const ObjectType& objItem) = 0;
  // Once, after a pool has destroyed all its items.
  virtual void OnPoolDestroy() = 0;
  virtual void OnCreateItem(const ObjectType& newItem, const std::any& customData) = 0;
  // Right after DestroyItem of the same item.
  virtual void OnDestroyItem(const ObjectType& destroyItem) = 0;
  virtual void OnAllocItem(const ObjectType& allocItem, const std::any& customData) = 0;
  virtual void OnFreeItem(const ObjectType& freeItem) = 0;
};
