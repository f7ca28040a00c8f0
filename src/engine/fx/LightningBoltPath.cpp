/*
 * Adds up the time a bolt has shown and destroys its object once the lifetime is reached.
 * Disabling only takes it off the ActiveList; the elapsed time is kept.
 */
#include "engine/fx/LightningBoltPath.h"

#include "engine/ActiveList.h"

namespace engine {

std::vector<Vector3> LightningBoltPath::points() const {
  std::vector<Vector3> out;
  for (const auto& r : pathList)
    if (GameObject* go = r.Get()) out.push_back(go->transform()->position());
  return out;
}

void LightningBoltPath::Advance(float dt) {
  // Prevents a second Destroy request if Advance runs again before the object is gone.
  if (m_ended) return;
  m_elapsed += dt;
  if (m_elapsed >= lifetime) {
    m_ended = true;
    Object::Destroy(gameObject());
  }
}

void LightningBoltPath::OnEnable() { ActiveList<LightningBoltPath>::Current().Add(this); }
void LightningBoltPath::OnDisable() { ActiveList<LightningBoltPath>::Current().Remove(this); }

}  // namespace engine
