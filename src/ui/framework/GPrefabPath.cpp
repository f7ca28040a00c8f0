/*
 * Forwards to the template pool: GetInstance looks up by path, Free returns the instance, and
 * without a pool both do nothing.
 */
#include "ui/framework/GPrefabPath.h"

#include "ui/framework/GUIPoolMgr.h"

engine::GameObject* GPrefabPath::GetInstance(engine::GameObject* parent) const {
  GUIPoolMgr* pool = GUIPoolMgr::Get();
  return pool ? pool->FindInPool(m_strPrefabPath, parent) : nullptr;
}

void GPrefabPath::Free(engine::GameObject* InstanceObj) const {
  if (GUIPoolMgr* pool = GUIPoolMgr::Get()) pool->FreeUI(InstanceObj, false);
}
