#pragma once
// The portals of the field scene: the GPortalArea components on the
// manager's scene object and below it.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class GPortalArea;

class GPortalAreaMgr : public engine::Behaviour {
 public:
  // The manager of the scene; made on a new scene object "GPortalAreaMgr" when
  // there is none.
  static GPortalAreaMgr* Get();

  void OnDestroy() override;
  // A new portal at the position, under the manager, on the "PortalArea"
  // layer, with its trigger box.
  engine::GameObject* AddPortalArea(const engine::Vector3& position);
  // Every portal below the manager (any depth), inactive ones left out.
  std::vector<GPortalArea*> FindPortal() const;

 private:
  static inline GPortalAreaMgr* _instance = nullptr;
};
