#pragma once
// The sectors of the loaded field: filled once when the manager is created
// (the sectors active at that moment), emptied by every game mode at its
// begin and end, left by a sector when it is destroyed. UpdateSector shows the
// sectors whose boxes meet the given box and hides the others, switching a
// sector only when its state changes. Entries whose sector is gone are skipped.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GSector;

class GSectorMgr : public engine::Behaviour {
 public:
  // The manager of the scene; made on a new scene object "GSectorMgr" when
  // there is none.
  static GSectorMgr* Get();
  static bool IsCreated();

  void Awake() override;
  void OnDestroy() override;

  void Clear() { m_SectorList.clear(); }
  void RemoveSector(GSector* sector);
  void UpdateSector(const engine::Bounds& bounds);
  size_t SectorCount() const { return m_SectorList.size(); }

 private:
  std::vector<engine::Ref<GSector>> m_SectorList;
  static inline GSectorMgr* _instance = nullptr;
};
