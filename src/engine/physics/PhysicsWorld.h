#pragma once
// The engine's physics state: the colliders taking part, the trigger contacts
// and the fixed-step clock. Owned by the engine (a service state); colliders
// join in OnEnable and leave in OnDisable, which the engine runs before any
// collider is destroyed, so the list never holds a freed collider.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Collider;

class PhysicsWorld {
 public:
  static PhysicsWorld& Current();

  void Add(Collider* c);
  void Remove(Collider* c);
  const std::vector<Collider*>& colliders() const { return m_colliders; }

  // How many physics steps this frame's scaled time covers.
  int TakeSteps(float scaledDeltaTime, float fixedDeltaTime);
  // Finds the trigger contacts after a step and sends their callbacks.
  void UpdateContacts();

  bool queriesHitTriggers = true;

 private:
  struct Contact {
    Ref<Collider> trigger;  // the trigger side (the first of two triggers)
    Ref<Collider> other;
    bool seen = false;
  };
  std::vector<Collider*> m_colliders;
  std::map<std::pair<int32_t, int32_t>, Contact> m_contacts;
  double m_accumulator = 0;
};

}  // namespace engine
