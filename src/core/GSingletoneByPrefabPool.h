#pragma once
// The template-pool singletons: an object-template pool (GPrefabPool) that is a
// component singleton (see GSingletoneByComponent.h).

#include "core/GSingletoneByComponent.h"
#include "startup/GPrefabPool.h"

// Destroy destroys the pool's instances and, unless the
// singleton is kept across scene loads, unregisters it.
template <class T, class Host = GPrefabPool>
class GSingletoneByPrefabPool : public GSingletoneByHost<T, Host> {
 public:
  void Destroy() override {
    Host::Destroy();
    this->RemoveUnlessKept();
  }
};
