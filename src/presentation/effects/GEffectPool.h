#pragma once
// The effect manager's template pool: every instance it makes gets a GEffect.
// It never expires instances itself; effects leave through the manager. A
// missing effect template is looked up once, not at every play.

#include "startup/GPrefabPool.h"

class GEffectPool : public GPrefabPool {
 public:
  GEffectPool() { m_RememberMisses = true; }
  Item CreateItem(const Template& sourceObject, const std::any& customData) override;
  bool IsExpired(const Item& /*objItem*/) override { return false; }
};
