/*
 * Keeps one aggro value per unit id in a plain list: Add raises an existing entry or appends a new
 * one, Remove drops it, and Sort orders what is left. The searches are linear, and removing an
 * absent id does nothing.
 */
#include "tutorial/simulation/GAggroCtrl.h"

#include <algorithm>

#include "tutorial/simulation/GVirtualObject.h"
#include "tutorial/simulation/GVirtualWorld.h"

void GAggroCtrl::Add(uint64_t id, float value) {
  for (CAggroData& d : m_listAggroData) {
    if (d.ObjectID == id) {
      d.AggroValue += value;
      return;
    }
  }
  m_listAggroData.push_back({id, value});
}

void GAggroCtrl::Remove(uint64_t id) {
  auto it = std::find_if(m_listAggroData.begin(), m_listAggroData.end(),
                         [id](const CAggroData& d) { return d.ObjectID == id; });
  if (it != m_listAggroData.end()) m_listAggroData.erase(it);
}

void GAggroCtrl::Sort() {
  if (m_listAggroData.size() < 2) return;
  GVirtualWorld* world = GVirtualWorld::Get();
  auto distance = [&](uint64_t id) {
    // A unit the world cannot find, or a missing world, counts as distance 0, so among equal
    // values it comes ahead of units farther away.
    GVirtualObject* unit = world ? world->FindObject(id) : nullptr;
    return unit ? m_Owner->CalcDistance(unit) : 0.0f;
  };
  // Ascending aggro; equal values: the nearer first (a strict weak order, so
  // equal distances keep no defined order).
  std::stable_sort(m_listAggroData.begin(), m_listAggroData.end(), [&](const CAggroData& a, const CAggroData& b) {
    if (a.AggroValue != b.AggroValue) return a.AggroValue < b.AggroValue;
    return distance(a.ObjectID) < distance(b.ObjectID);
  });
}
