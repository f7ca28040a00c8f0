/*
 * Serves template-path fields from one shared window-part pool, which must be bound before
 * instances can be fetched.
 */
#include "startup/GPrefabPath.h"

#include "core/GLog.h"

namespace {
// A local static is built on first use, so binding does not depend on initialization order.
std::shared_ptr<IWindowPartPool>& Pool() {
  static std::shared_ptr<IWindowPartPool> pool;
  return pool;
}
}  // namespace

void GPrefabPath::SetWindowPartPool(std::shared_ptr<IWindowPartPool> pool) { Pool() = std::move(pool); }

engine::GameObject* GPrefabPath::GetInstance(engine::GameObject* parent) const {
  auto& pool = Pool();
  if (!pool) {
    GLog::LogWarning("no window-part pool for {0}", m_strPrefabPath);
    return nullptr;
  }
  return pool->FindInPool(m_strPrefabPath, parent);
}

void GPrefabPath::Free(engine::GameObject* InstanceObj) const {
  if (auto& pool = Pool()) pool->FreeUI(InstanceObj, false);
}
