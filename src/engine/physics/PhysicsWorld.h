#pragma once
// The engine's physics state: the colliders taking part, the trigger contacts
// and the fixed-step clock. Owned by the engine (a service state); colliders
// join in OnEnable and leave in OnDisable, which the engine runs before any
// collider is destroyed, so the list never holds a freed collider.
//
// Trigger contacts go through a broadphase (Bullet's bounding-volume tree of
// the colliders' world bounds): each step refreshes the bounds that changed,
// and only the pairs whose bounds overlap and of which one side is a trigger
// reach the exact shape tests, in the order the colliders were enabled (as if
// every pair were tried), so a step's cost grows with the colliders, not with
// their pairs.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();

  void Add(Collider* c);
  void Remove(Collider* c);
  // In the order they were enabled.
  const std::vector<Collider*>& colliders() const { return m_colliders; }

  // How many physics steps this frame's scaled time covers.
  int TakeSteps(float scaledDeltaTime, float fixedDeltaTime);
  // The fixed-step clock: the scaled seconds of the physics steps taken so far
  // (behind the frame clock by what is left over for the next step).
  double fixedTime() const { return m_fixedTime; }
  // Finds the trigger contacts after a step and sends their callbacks.
  void UpdateContacts();
  // The colliders in a trigger contact with `c` as of the last step (whose
  // enter has been sent), both of them still taking part: for a behaviour
  // that begins to listen once the contact has begun. Goes over every contact.
  std::vector<Collider*> ContactsOf(const Collider& c) const;

  bool queriesHitTriggers = true;

 private:
  struct Contact {
    Ref<Collider> trigger;  // the trigger side (the first of two triggers)
    Ref<Collider> other;
    bool seen = false;
    // The bounds stamps of the two sides (in the key's order) when their
    // shapes were last found to overlap: while neither moved, they still do.
    uint64_t stamps[2] = {0, 0};
  };
  struct Broadphase;
  struct Member;
  // The pairs that may touch now: bounds overlapping, a trigger on one side,
  // the earlier enabled first, in the order of a loop over every pair.
  std::vector<std::pair<Member*, Member*>> CandidatePairs();

  std::vector<Collider*> m_colliders;
  std::vector<std::unique_ptr<Member>> m_members;  // the same order
  std::unique_ptr<Broadphase> m_broadphase;
  uint64_t m_nextSequence = 0;
  std::map<std::pair<int32_t, int32_t>, Contact> m_contacts;
  double m_accumulator = 0;
  double m_fixedTime = 0;
};

}  // namespace engine
