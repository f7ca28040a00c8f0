/*
 * Turns socket types into scene objects. Both public lookups go through GetSocketInfo, which
 * answers with an entry even for an unknown type, so they test the bone and not the pointer.
 */
#include "world/objects/GSocketCtrl.h"

#include "core/GLog.h"
#include "engine/Transform.h"

const GSocketInfo* GSocketCtrl::GetSocketInfo(Type_Socket type) {
  const std::string& name = gameObject()->GetName();
  // Empty means not built yet. Even a list without one usable entry is read just once, since the
  // fallback below then adds the first entry.
  if (m_CacheSocketInfo.empty()) {
    for (const GSocketInfo& info : m_SocketInfos) {
      if (!info.m_TargetBone) {
        GLog::LogWarning("socket not setting. {0} {1}", name, info.m_SocketType);
        continue;
      }
      if (!m_CacheSocketInfo.emplace(info.m_SocketType, info).second)
        GLog::LogWarning("duplicate socket type. {0} {1}", name, info.m_SocketType);
    }
  }
  if (auto it = m_CacheSocketInfo.find(type); it != m_CacheSocketInfo.end()) return &it->second;
  GLog::LogWarning("socket find fail. {0} {1}", name, type);
  // A std::map does not move its entries on insertion, so pointers handed out earlier survive this
  // one.
  return &m_CacheSocketInfo.emplace(type, GSocketInfo(type, gameObject())).first->second;
}

engine::Vector3 GSocketCtrl::GetWorldPos(Type_Socket type) {
  const GSocketInfo* info = GetSocketInfo(type);
  if (engine::GameObject* bone = info->m_TargetBone.Get()) return bone->transform()->position();
  GLog::LogWarning("socket targetBone is null. {0} {1}", gameObject()->GetName(), type);
  return transform()->position();
}

engine::GameObject* GSocketCtrl::GetSocketObj(Type_Socket type) {
  const GSocketInfo* info = GetSocketInfo(type);
  if (engine::GameObject* bone = info->m_TargetBone.Get()) return bone;
  GLog::LogWarning("socket targetBone is null. {0} {1}", gameObject()->GetName(), type);
  return nullptr;
}
