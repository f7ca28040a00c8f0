#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Guarded.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr int kMaxStepsPerFrame = 16;

bool TakesPart(const Collider* c) { return c && c->isActiveAndEnabled() && !c->IsDestroying(); }

// The callback on every enabled behaviour of the object, over weak handles: a
// callback may disable or destroy what comes after it.
void Send(Collider* self, Collider* other, void (Behaviour::*callback)(Collider*)) {
  GameObject* go = self ? self->gameObject() : nullptr;
  if (!go) return;
  std::vector<Ref<Behaviour>> targets;
  for (const auto& c : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  for (auto& r : targets)
    if (Behaviour* b = r.Get(); b && b->isActiveAndEnabled()) Guarded("trigger contact", [&] { (b->*callback)(other); });
}
}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Engine::CurrentServiceState<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider* c) {
  if (std::find(m_colliders.begin(), m_colliders.end(), c) == m_colliders.end()) m_colliders.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) { std::erase(m_colliders, c); }

int PhysicsWorld::TakeSteps(float scaledDeltaTime, float fixedDeltaTime) {
  if (fixedDeltaTime <= 0 || scaledDeltaTime <= 0) return 0;
  m_accumulator += scaledDeltaTime;
  int steps = 0;
  // A little tolerance so that a frame of exactly n steps is not one short by rounding.
  while (m_accumulator + 1e-7 >= fixedDeltaTime && steps < kMaxStepsPerFrame) {
    m_accumulator -= fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) m_accumulator = 0;  // too far behind: drop the rest
  if (m_accumulator < 0) m_accumulator = 0;
  return steps;
}

void PhysicsWorld::UpdateContacts() {
  for (auto& [key, c] : m_contacts) c.seen = false;
  // Weak copy: callbacks below may change the collider list.
  std::vector<Ref<Collider>> all(m_colliders.begin(), m_colliders.end());
  std::vector<std::pair<int32_t, int32_t>> entered;
  for (size_t i = 0; i < all.size(); ++i) {
    Collider* a = all[i].Get();
    if (!TakesPart(a)) continue;
    const Bounds ab = a->bounds();
    for (size_t j = i + 1; j < all.size(); ++j) {
      Collider* b = all[j].Get();
      if (!TakesPart(b) || (!a->isTrigger && !b->isTrigger)) continue;
      if (a->gameObject() == b->gameObject()) continue;
      if (!ab.Intersects(b->bounds()) || !a->Overlaps(*b)) continue;
      const int32_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
      const std::pair<int32_t, int32_t> key = ia < ib ? std::pair(ia, ib) : std::pair(ib, ia);
      auto [it, added] = m_contacts.try_emplace(key);
      it->second.seen = true;
      if (added) {
        it->second.trigger = a->isTrigger ? a : b;
        it->second.other = a->isTrigger ? b : a;
        entered.push_back(key);
      }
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

}  // namespace engine
