#pragma once
// The template-pool singletons: an object-template pool (GPrefabPool) that is a
// component singleton (see GSingletoneByComponent.h). The pool is the asset
// loading's (startup/GPrefabPool.h): a singleton's own header includes it.

#include "core/GSingletoneByComponent.h"

class GPrefabPool;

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
