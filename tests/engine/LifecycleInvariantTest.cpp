// The lifecycle under fire: behaviours that create, destroy, activate,
// deactivate, enable, disable, re-parent and reorder objects from inside every
// callback and routine, for many seeds. Every behaviour's callbacks must follow
// the order the engine promises, and nothing freed may be reached (the test
// runs under AddressSanitizer in CI).

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Cb { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

const char* Name(Cb c) {
  switch (c) {
    case Cb::Awake: return "Awake";
    case Cb::OnEnable: return "OnEnable";
    case Cb::Start: return "Start";
    case Cb::Update: return "Update";
    case Cb::LateUpdate: return "LateUpdate";
    case Cb::OnDisable: return "OnDisable";
    case Cb::OnDestroy: return "OnDestroy";
  }
  return "?";
}

// What one behaviour has been through, checked at every callback.
struct Track {
  bool awake = false, enabled = false, started = false, destroyed = false;
  int64_t lastUpdateFrame = -1, lastLateFrame = -1;
};

struct World {
  std::mt19937 rng;
  std::map<int32_t, Track> tracks;
  std::vector<Ref<GameObject>> objects;
  std::vector<std::string> faults;
  int depth = 0;
  int madeCount = 0;
  std::map<int, int>* fromCallbacks = nullptr;  // how often each action ran inside a callback

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  GameObject* AnyObject() {
    for (int tries = 0; tries < 4 && !objects.empty(); ++tries)
      if (GameObject* go = objects[static_cast<size_t>(Pick(static_cast<int>(objects.size())))].Get()) return go;
    return nullptr;
  }
  void Fault(const Behaviour* b, Cb c, const char* why) {
    std::string fault = Name(c);
    fault += " of ";
    fault += std::to_string(b->GetInstanceID());
    fault += ": ";
    fault += why;
    faults.push_back(fault);
  }
  void Record(Behaviour* b, Cb c);
  void Act(Behaviour* self);
  void ActOnce(Ref<Behaviour> me, bool inCallback);
  GameObject* Make(Transform* parent);
};

World* g_world = nullptr;

class Chaos : public Behaviour {
 public:
  void Awake() override { Hit(Cb::Awake); }
  void OnEnable() override { Hit(Cb::OnEnable); }
  void Start() override { Hit(Cb::Start); }
  void Update() override { Hit(Cb::Update); }
  void LateUpdate() override { Hit(Cb::LateUpdate); }
  void OnDisable() override { Hit(Cb::OnDisable); }
  void OnDestroy() override { Hit(Cb::OnDestroy); }

 private:
  void Hit(Cb c) {
    if (!g_world) return;
    g_world->Record(this, c);
    // Touch what the callback may rely on: its object and transform are alive.
    if (gameObject()->transform()->gameObject() != gameObject()) g_world->Fault(this, c, "a broken object");
    g_world->Act(this);
  }
};

Routine Restless(Ref<Behaviour> self) {
  for (int i = 0; i < 3; ++i) {
    co_await NextFrame{};
    if (!self || !g_world) co_return;
    g_world->Act(self.Get());
  }
}

void World::Record(Behaviour* b, Cb c) {
  Track& t = tracks[b->GetInstanceID()];
  if (t.destroyed) return Fault(b, c, "after OnDestroy");
  switch (c) {
    case Cb::Awake:
      if (t.awake) Fault(b, c, "twice");
      t.awake = true;
      break;
    case Cb::OnEnable:
      if (!t.awake) Fault(b, c, "before Awake");
      if (t.enabled) Fault(b, c, "while enabled");
      if (!b->gameObject()->activeInHierarchy() || !b->enabled()) Fault(b, c, "while inactive or disabled");
      t.enabled = true;
      break;
    case Cb::Start:
      if (!t.enabled) Fault(b, c, "while not enabled");
      if (t.started) Fault(b, c, "twice");
      t.started = true;
      break;
    case Cb::Update:
    case Cb::LateUpdate: {
      if (!t.enabled || !t.started) Fault(b, c, "while not enabled and started");
      int64_t& last = c == Cb::Update ? t.lastUpdateFrame : t.lastLateFrame;
      if (last == Time::frameCount()) Fault(b, c, "twice in a frame");
      last = Time::frameCount();
      break;
    }
    case Cb::OnDisable:
      if (!t.enabled) Fault(b, c, "while not enabled");
      t.enabled = false;
      break;
    case Cb::OnDestroy:
      if (!t.awake) Fault(b, c, "without Awake");
      if (t.enabled) Fault(b, c, "while enabled (no OnDisable first)");
      t.destroyed = true;
      break;
  }
}

GameObject* World::Make(Transform* parent) {
  ++madeCount;
  std::string name = "o";
  name += std::to_string(madeCount);
  GameObject* go = GameObject::Create(name, parent);
  objects.emplace_back(go);
  // Each step may run callbacks that destroy the new object at once.
  Ref<GameObject> made(go);
  if (Pick(4) == 0) go->SetActive(false);
  for (int n = Pick(3); n > 0 && made; --n) {
    auto* c = made->AddComponent<Chaos>();
    if (c && Pick(5) == 0) c->SetEnabled(false);
  }
  return made.Get();
}

void World::Act(Behaviour* self) {
  if (depth >= 3 || Pick(2) != 0) return;
  // The first action may destroy the caller: the next one holds a weak handle.
  Ref<Behaviour> me(self);
  for (int n = 1 + Pick(2); n > 0; --n) ActOnce(me, self != nullptr);
}

void World::ActOnce(Ref<Behaviour> me, bool inCallback) {
  ++depth;
  GameObject* go = AnyObject();
  // Creation is drawn twice as often, so that the population lasts.
  const int drawn = Pick(13);
  const int action = drawn == 12 ? 0 : drawn;
  if (inCallback) ++(*fromCallbacks)[action];
  switch (action) {
    case 0:
      if (madeCount < 400) Make(go && Pick(2) ? go->transform() : nullptr);
      break;
    case 1:
      if (go) Object::Destroy(go);
      break;
    case 2:
      if (go) Object::DestroyImmediate(go);
      break;
    case 3:
      if (go) go->SetActive(!go->activeSelf());
      break;
    case 4:
      if (go) {
        GameObject* other = AnyObject();
        go->transform()->SetParent(other && Pick(3) ? other->transform() : nullptr, Pick(2) == 0);
      }
      break;
    case 5:
      if (go && !go->IsDestroying()) go->AddComponent<Chaos>();
      break;
    case 6:
      if (go)
        if (auto* b = go->GetComponent<Chaos>()) b->SetEnabled(!b->enabled());
      break;
    case 7:
      if (go)
        if (auto* b = go->GetComponent<Chaos>()) Pick(2) ? Object::Destroy(b) : Object::DestroyImmediate(b);
      break;
    case 8:
      if (me && me->gameObject()->activeInHierarchy()) me->StartCoroutine(Restless(me));
      break;
    case 9:
      if (go) go->transform()->SetSiblingIndex(Pick(3));
      break;
    case 10:
      if (me) Pick(2) ? Object::DestroyImmediate(me.Get()) : Object::Destroy(me->gameObject());
      break;
    default:
      if (go)
        if (auto* b = go->GetComponent<Chaos>()) b->SetExecutionOrder(Pick(5) - 2);
      break;
  }
  --depth;
}

class LifecycleInvariantTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(LifecycleInvariantTest, CallbacksKeepTheirOrderWhateverTheCallbacksDoToTheTree) {
  std::map<int, int> fromCallbacks;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    World world;
    world.rng.seed(seed);
    world.fromCallbacks = &fromCallbacks;
    g_world = &world;
    for (int i = 0; i < 10; ++i) world.Make(nullptr);
    for (int frame = 0; frame < 30; ++frame) {
      for (int n = world.Pick(3); n > 0; --n) world.ActOnce(nullptr, false);
      Step();
    }
    // The engine's end destroys what is left: every behaviour that woke gets
    // its OnDestroy, none is left enabled.
    m_engine.reset();
    g_world = nullptr;
    for (const auto& [id, t] : world.tracks) {
      std::string who = std::to_string(id);
      if (t.awake && !t.destroyed) world.faults.push_back(who + " woke and was never destroyed");
      if (t.enabled) world.faults.push_back(who + " still enabled at the end");
    }
    EXPECT_EQ(world.faults, std::vector<std::string>{}) << "seed " << seed;
    m_engine = std::make_unique<Engine>(MakeSettings());
    if (!world.faults.empty()) break;
  }
  // Every kind of action ran from inside callbacks, many times.
  for (int action = 0; action < 12; ++action) EXPECT_GT(fromCallbacks[action], 1000) << "action " << action;
}
