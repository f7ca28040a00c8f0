/*
 * Sets a key's bits on its first add and clears them once its count is zero, so overlapping
 * holders can share a flag.
 */
#include "tutorial/simulation/GCountBitFlag.h"

#include "core/GLog.h"

void GCountBitFlag::AddKey(int32_t key) { m_Count.try_emplace(key); }

bool GCountBitFlag::Add(int32_t flags) {
  bool changed = false;
  for (auto& [key, info] : m_Count) {
    if ((flags & key) == 0) continue;
    if (info.count++ == 0) {
      m_Flags |= key;
      changed = true;
    }
  }
  return changed;
}

bool GCountBitFlag::Remove(int32_t flags) {
  bool changed = false;
  for (auto& [key, info] : m_Count) {
    if ((flags & key) == 0) continue;
    if (info.count > 0) {
      // Other holders remain: a count of 2 becomes 1 here and the bits stay set.
      if (--info.count != 0) continue;
    } else {
      GLog::LogWarning("Inc underflow count!!");
      info.count = 0;
    }
    m_Flags &= ~key;
    changed = true;
  }
  return changed;
}
