#pragma once
// The effect manager's template pool: every instance it makes gets a GEffect.
// It never expires instances itself; effects leave through the manager.

#include "startup/GPrefabPool.h"

class GEffectPool : public GPrefabPool {
 public:
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;
  bool IsExpired(const Item& /*objItem*/) override { return false; }
};
