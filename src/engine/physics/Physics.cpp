/*
 * Answers ray queries by going over the current world's colliders in their enabling order. Each
 * collider passes the Wanted filter, then a test of its world bounds, and only then the exact
 * shape test. Raycast shortens its reach with every nearer hit, while RaycastAll keeps the full
 * reach and sorts at the end.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Whether a query may hit the collider at all. The layer range is checked before the shift, which
// is only defined for 0 to 31; with the mask ~(1 << 2), layer 2 is refused and layer 3 passes.
bool Wanted(const Collider* c, int layerMask, QueryTriggerInteraction triggers) {
  if (!c->isActiveAndEnabled() || c->IsDestroying()) return false;
  const int layer = c->gameObject()->layer();
  if (layer < 0 || layer > 31 || !(static_cast<unsigned>(layerMask) & (1u << layer))) return false;
  if (c->isTrigger) {
    if (triggers == QueryTriggerInteraction::Ignore) return false;
    if (triggers == QueryTriggerInteraction::UseGlobal && !PhysicsWorld::Current().queriesHitTriggers) return false;
  }
  return true;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Written as a negation so that a NaN distance is refused along with negative ones; infinity
  // passes.
  if (ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0)) return false;
  bool found = false;
  float best = maxDistance;
  for (Collider* c : PhysicsWorld::Current().colliders()) {
    if (!Wanted(c, layerMask, triggers)) continue;
    // Cheap rejection by the world bounds first.
    float enter = 0;
    // A box entered beyond the best hit cannot hold a nearer one, so its shape test is skipped.
    if (!c->bounds().IntersectRay(ray, &enter) || enter > best) continue;
    RaycastHit h;
    // The strict comparison lets the earlier enabled collider win a tie, while !found still
    // accepts a first hit lying exactly at maxDistance.
    if (c->Raycast(ray, h, best) && (!found || h.distance < best)) {
      hit = h;
      best = h.distance;
      found = true;
    }
  }
  return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  if (direction.sqrMagnitude() < 1e-12f) return false;
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0)) return hits;
  for (Collider* c : PhysicsWorld::Current().colliders()) {
    if (!Wanted(c, layerMask, triggers)) continue;
    float enter = 0;
    // The limit stays at maxDistance here, since farther hits are wanted too.
    if (!c->bounds().IntersectRay(ray, &enter) || enter > maxDistance) continue;
    RaycastHit h;
    if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

}  // namespace engine
