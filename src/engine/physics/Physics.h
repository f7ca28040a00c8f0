#pragma once
// Physics queries and the physics step.
//
// Ray casts test the enabled colliders of active objects whose layer is in the
// mask (bit n for layer n). Distances are world units along the ray; a zero
// direction hits nothing. Rays starting inside a box or sphere do not hit it;
// mesh colliders are hit on their front faces only. Exactness: the shape tests
// compute in double from the float inputs, so points and distances are good to
// float rounding (about 1e-6 relative); bounding-volume trees add a slack of
// 1e-5 so that grazing rays still reach the exact triangle test.
//
// The physics step runs in the engine frame before Update, at a fixed rate of
// Time::fixedDeltaTime() seconds of scaled time: as many steps as the frame's
// time covers (none while the time scale is 0, at most 16 per frame). Each step
// runs FixedUpdate on every behaviour, then finds the trigger contacts: every
// pair of colliders of which at least one is a trigger and whose shapes overlap
// (touching counts). A new contact sends OnTriggerEnter(other), a lasting one
// OnTriggerStay(other), an ended one OnTriggerExit(other), to the enabled
// behaviours of both objects (the trigger's object first), also to those whose
// Start is still to come this frame. A contact also ends when one of its
// colliders is disabled, deactivated or destroyed. A callback that throws is
// reported; the others still run.

#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);

  // The nearest hit within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // One hit per collider met, nearest first (equal distances keep the order in
  // which the colliders were enabled).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Whether ray casts hit triggers when not told (true unless set).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);
};

}  // namespace engine
