#pragma once
// A smaller pool without source, expiry or creation hooks. Handed out oldest
// first, one new item when empty, never shrinks until Destroy. Without a handler
// Destroy does nothing at all. Item handles as in GPoolItem.h; the handler is not
// owned. Main thread only.

#include <any>

#include "core/GPoolBase.h"

template <class ObjectType>
class GSimplePoolEvent {
 public:
  virtual ~GSimplePoolEvent() = default;
  virtual ObjectType CreateItem(const std::any& customData) = 0;
  virtual void DestroyItem(const ObjectType& item) = 0;
  virtual void OnAllocItem(const ObjectType& allocItem, const std::any& customData) = 0;
  virtual void OnFreeItem(const ObjectType& freeItem) = 0;
};

template <class ObjectType>
class GSimplePool : public GPoolBase<GSimplePool<ObjectType>, ObjectType, GSimplePoolEvent<ObjectType>> {
 public:
  using Event = GSimplePoolEvent<ObjectType>;
  using Traits = GPoolItem<ObjectType>;

  bool Create(Event* handler) {
    this->m_EventFunc = handler;
    return true;
  }

  bool CreateItem(const std::any& customData) {
    return !Traits::IsNone(this->AddMade([&](Event& h) { return h.CreateItem(customData); }));
  }

  void Destroy() {
    if (!this->m_EventFunc) return;
    auto [items, handler] = this->TakeAll();
    for (const ObjectType& item : items) handler->DestroyItem(item);
  }
};
