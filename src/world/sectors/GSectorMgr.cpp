/*
 * Keeps the list of sectors and switches their scene objects on and off by box overlap. Awake
 * registers the manager and gathers the sectors, and UpdateSector then works from their stored
 * boxes, so a hidden sector can still be tested and shown again.
 */
#include "world/sectors/GSectorMgr.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "world/sectors/GSector.h"

GSectorMgr* GSectorMgr::Get() {
  if (!_instance) _instance = engine::GameObject::FindObjectOfType<GSectorMgr>(true);
  // The result is not stored here: Awake sets _instance, so the return below relies on it having
  // run during AddComponent.
  if (!_instance) engine::GameObject::Create("GSectorMgr")->AddComponent<GSectorMgr>();
  return _instance;
}

bool GSectorMgr::IsCreated() { return _instance != nullptr; }

void GSectorMgr::Awake() {
  _instance = this;
  Clear();
  for (GSector* sector : engine::GameObject::FindObjectsOfType<GSector>(false))
    m_SectorList.emplace_back(sector);
}

void GSectorMgr::OnDestroy() {
  // A manager that is no longer the registered one must not clear the pointer to its successor.
  if (_instance == this) _instance = nullptr;
}

void GSectorMgr::RemoveSector(GSector* sector) {
  // Compares by address; a sector not in the list changes nothing.
  m_SectorList.erase(std::remove_if(m_SectorList.begin(), m_SectorList.end(),
                                    [sector](const engine::Ref<GSector>& s) { return s.Get() == sector; }),
                     m_SectorList.end());
}

void GSectorMgr::UpdateSector(const engine::Bounds& bounds) {
  for (const engine::Ref<GSector>& entry : m_SectorList) {
    GSector* sector = entry.Get();
    if (!sector || !sector->gameObject()) continue;
    const bool meet = sector->rendererBounds.Intersects(bounds);
    if (sector->gameObject()->activeSelf() != meet) sector->gameObject()->SetActive(meet);
  }
}
