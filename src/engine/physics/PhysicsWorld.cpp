#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr int kMaxStepsPerFrame = 16;
// The tree's filter groups: a trigger pairs with every collider, any other
// collider with triggers only.
constexpr int kTriggerGroup = 1, kSolidGroup = 2;

bool TakesPart(const Collider* c) { return c && c->isActiveAndEnabled() && !c->IsDestroying(); }

// The callback on every enabled behaviour of the object whose class has trigger
// callbacks, over weak handles: a callback may disable or destroy what comes
// after it.
void Send(Collider* self, Collider* other, void (Behaviour::*callback)(Collider*)) {
  GameObject* go = self ? self->gameObject() : nullptr;
  if (!go) return;
  auto listens = [](const std::unique_ptr<Component>& c) {
    const Behaviour* b = AsBehaviour(c.get());
    return b && (b->frameCallbacks() & Behaviour::kTriggerCallbacks);
  };
  const auto& components = go->components();
  if (std::none_of(components.begin(), components.end(), listens)) return;
  std::vector<Ref<Behaviour>> targets;
  for (const auto& c : components)
    if (listens(c)) targets.emplace_back(static_cast<Behaviour*>(c.get()));
  for (auto& r : targets)
    if (Behaviour* b = r.Get(); b && b->isActiveAndEnabled()) Guarded("trigger contact", [&] { (b->*callback)(other); });
}

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

bool SameBox(const Bounds& a, const Bounds& b) {
  return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
         a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
}
}  // namespace

// An enrolled collider: its leaf in the tree (with the bounds the tree holds
// for it, as of the last refresh) and its place in the enabling order.
struct PhysicsWorld::Member {
  Collider* collider = nullptr;
  uint64_t sequence = 0;
  btBroadphaseProxy* proxy = nullptr;
  Bounds bounds;
  uint64_t stamp = 0;  // the collider's bounds stamp as of the last refresh
  bool trigger = false;
};

// The tree of the members' bounds and its cache of overlapping pairs (kept up
// to date as leaves are added, moved and removed; no dispatcher: the exact
// tests are the colliders' own).
struct PhysicsWorld::Broadphase {
  btDbvtBroadphase tree;

  void Enter(Member& m) {
    m.trigger = m.collider->isTrigger;
    m.bounds = m.collider->bounds();
    m.stamp = m.collider->boundsStamp();
    m.proxy = tree.createProxy(ToBullet(m.bounds.min()), ToBullet(m.bounds.max()), 0, &m,
                               m.trigger ? kTriggerGroup : kSolidGroup,
                               m.trigger ? kTriggerGroup | kSolidGroup : kTriggerGroup, nullptr);
  }
  void Leave(Member& m) {
    if (m.proxy) tree.destroyProxy(m.proxy, nullptr);
    m.proxy = nullptr;
  }
  // Brings a member's leaf up to date: new bounds move it, a collider that
  // became or stopped being a trigger enters again with its new pairing.
  void Refresh(Member& m) {
    if (m.collider->isTrigger != m.trigger) {
      Leave(m);
      Enter(m);
      return;
    }
    const Bounds now = m.collider->bounds();
    m.stamp = m.collider->boundsStamp();
    if (SameBox(now, m.bounds)) return;
    m.bounds = now;
    tree.setAabb(m.proxy, ToBullet(now.min()), ToBullet(now.max()), nullptr);
  }
};

PhysicsWorld::PhysicsWorld() : m_broadphase(std::make_unique<Broadphase>()) {}

namespace {
// The running engine's physics, kept from its first lookup until it goes with
// its engine: colliders and queries ask for it all the time.
Engine* g_keptEngine = nullptr;
PhysicsWorld* g_kept = nullptr;
}  // namespace

PhysicsWorld::~PhysicsWorld() {
  for (auto& m : m_members) m_broadphase->Leave(*m);
  if (g_kept == this) g_kept = nullptr, g_keptEngine = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  if (e && e == g_keptEngine) return *g_kept;
  PhysicsWorld& world = Engine::CurrentServiceState<PhysicsWorld>();
  if (e) g_keptEngine = e, g_kept = &world;
  return world;
}

void PhysicsWorld::Add(Collider* c) {
  if (std::find(m_colliders.begin(), m_colliders.end(), c) != m_colliders.end()) return;
  auto m = std::make_unique<Member>();
  m->collider = c;
  m->sequence = m_nextSequence++;
  m_broadphase->Enter(*m);
  m_colliders.push_back(c);
  m_members.push_back(std::move(m));
}

void PhysicsWorld::Remove(Collider* c) {
  auto it = std::find(m_colliders.begin(), m_colliders.end(), c);
  if (it == m_colliders.end()) return;
  const auto at = it - m_colliders.begin();
  m_broadphase->Leave(*m_members[static_cast<size_t>(at)]);
  m_members.erase(m_members.begin() + at);
  m_colliders.erase(it);
}

int PhysicsWorld::TakeSteps(float scaledDeltaTime, float fixedDeltaTime) {
  if (fixedDeltaTime <= 0 || scaledDeltaTime <= 0) return 0;
  m_accumulator += scaledDeltaTime;
  int steps = 0;
  // A little tolerance so that a frame of exactly n steps is not one short by rounding.
  while (m_accumulator + 1e-7 >= fixedDeltaTime && steps < kMaxStepsPerFrame) {
    m_accumulator -= fixedDeltaTime;
    m_fixedTime += fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) m_accumulator = 0;  // too far behind: drop the rest
  if (m_accumulator < 0) m_accumulator = 0;
  return steps;
}

std::vector<std::pair<PhysicsWorld::Member*, PhysicsWorld::Member*>> PhysicsWorld::CandidatePairs() {
  for (auto& m : m_members) m_broadphase->Refresh(*m);
  m_broadphase->tree.calculateOverlappingPairs(nullptr);
  btOverlappingPairCache* cache = m_broadphase->tree.getOverlappingPairCache();
  const int n = cache->getNumOverlappingPairs();
  const btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
  std::vector<std::pair<Member*, Member*>> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto* a = static_cast<Member*>(pairs[i].m_pProxy0->m_clientObject);
    auto* b = static_cast<Member*>(pairs[i].m_pProxy1->m_clientObject);
    if (b->sequence < a->sequence) std::swap(a, b);
    out.emplace_back(a, b);
  }
  std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) {
    return x.first->sequence != y.first->sequence ? x.first->sequence < y.first->sequence
                                                  : x.second->sequence < y.second->sequence;
  });
  return out;
}

void PhysicsWorld::UpdateContacts() {
  for (auto& [key, c] : m_contacts) c.seen = false;
  std::vector<std::pair<int32_t, int32_t>> entered;
  // Nothing below changes the members: the callbacks come after the pairs.
  for (const auto& [ma, mb] : CandidatePairs()) {
    Collider* a = ma->collider;
    Collider* b = mb->collider;
    if (!TakesPart(a) || !TakesPart(b) || (!a->isTrigger && !b->isTrigger)) continue;
    if (a->gameObject() == b->gameObject()) continue;
    if (!ma->bounds.Intersects(mb->bounds)) continue;
    const int32_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
    const std::pair<int32_t, int32_t> key = ia < ib ? std::pair(ia, ib) : std::pair(ib, ia);
    const uint64_t stamps[2] = {ia < ib ? ma->stamp : mb->stamp, ia < ib ? mb->stamp : ma->stamp};
    auto held = m_contacts.find(key);
    const bool unmoved = held != m_contacts.end() && held->second.stamps[0] == stamps[0] &&
                         held->second.stamps[1] == stamps[1];
    if (!unmoved && !a->Overlaps(*b)) continue;
    auto [it, added] = held != m_contacts.end() ? std::pair(held, false) : m_contacts.try_emplace(key);
    it->second.seen = true;
    it->second.stamps[0] = stamps[0];
    it->second.stamps[1] = stamps[1];
    if (added) {
      it->second.trigger = a->isTrigger ? a : b;
      it->second.other = a->isTrigger ? b : a;
      entered.push_back(key);
    }
  }
  // Ended contacts first, then new ones, then lasting ones.
  std::vector<Contact> ended;
  for (auto it = m_contacts.begin(); it != m_contacts.end();) {
    Collider* t = it->second.trigger.Get();
    Collider* o = it->second.other.Get();
    if (!it->second.seen || !TakesPart(t) || !TakesPart(o)) {
      ended.push_back(it->second);
      it = m_contacts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& c : ended) {
    Collider* t = c.trigger.Get();
    Collider* o = c.other.Get();
    if (t) Send(t, o, &Behaviour::OnTriggerExit);
    if (o && c.other.Get()) Send(o, c.trigger.Get(), &Behaviour::OnTriggerExit);
  }
  std::vector<std::pair<int32_t, int32_t>> stays;
  for (auto& [key, c] : m_contacts)
    if (std::find(entered.begin(), entered.end(), key) == entered.end()) stays.push_back(key);
  auto sendPair = [&](const std::pair<int32_t, int32_t>& key, void (Behaviour::*callback)(Collider*)) {
    auto it = m_contacts.find(key);
    if (it == m_contacts.end()) return;
    Ref<Collider> t = it->second.trigger, o = it->second.other;
    if (t && o) Send(t.Get(), o.Get(), callback);
    if (t && o) Send(o.Get(), t.Get(), callback);
  };
  for (auto& key : entered) sendPair(key, &Behaviour::OnTriggerEnter);
  for (auto& key : stays) sendPair(key, &Behaviour::OnTriggerStay);
}

std::vector<Collider*> PhysicsWorld::ContactsOf(const Collider& c) const {
  std::vector<Collider*> out;
  for (const auto& [key, contact] : m_contacts) {
    Collider* t = contact.trigger.Get();
    Collider* o = contact.other.Get();
    if (!TakesPart(t) || !TakesPart(o)) continue;
    if (t == &c) out.push_back(o);
    else if (o == &c) out.push_back(t);
  }
  return out;
}

}  // namespace engine
