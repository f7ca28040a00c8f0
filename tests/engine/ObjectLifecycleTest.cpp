/*
 * Drives game objects and their behaviours through creation, activation, frames and destruction,
 * and compares the callbacks that ran with the expected order. Probes append their callbacks to
 * one shared log, which tests clear once the setup noise is over. Awake and OnEnable come at once
 * on an active object, Start waits for a frame, and a plain Destroy takes effect at the end of the
 * frame, while DestroyImmediate acts inside the call. Many cases destroy objects from within
 * callbacks, where weak Ref handles tell what survived, since raw pointers may dangle by then. The
 * last tests cover transform poses and Euler angles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Shared by all probes, so that it shows the order across objects as well as within one.
std::vector<std::string> g_calls;

// Logs the one-off callbacks as "id.Callback", but only counts Update and LateUpdate: logged each
// frame, they would bury the entries that tests read from the end of the log.
class Probe : public Behaviour {
 public:
  std::string id = "p";
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
  int updates = 0;
  int lateUpdates = 0;
};

class LifecycleTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log is a global and outlives a test, so entries of an earlier one would otherwise still
    // be in it.
    g_calls.clear();
  }
};

}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Step();
  // Start and the first Update share a frame: one Step gives Start as the last entry and an update
  // count of 1.
  EXPECT_EQ(g_calls.back(), "p.Start");
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(p->lateUpdates, 1);
  Step(2);
  EXPECT_EQ(p->updates, 3);
}

TEST_F(LifecycleTest, InactiveObjectsWaitWithAwakeUntilTheyAreActivated) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  Step();
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(p->updates, 0);
  go->SetActive(true);
  // No Step lies between the activation and this check: SetActive itself runs both callbacks.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeAndReactivatingEnablesIt) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* p = child->AddComponent<Probe>();
  Step();
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child keeps its own active flag; only the combined state up the hierarchy changes. That is
  // why reactivating the parent is enough to bring it back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable"}));
  int before = p->updates;
  Step();
  EXPECT_EQ(p->updates, before);
  parent->SetActive(true);
  EXPECT_EQ(g_calls.back(), "p.OnEnable");
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButStillAwakes) {
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  // Awake depends on the object being active, not on the behaviour being enabled. OnEnable, Start
  // and Update all wait for SetEnabled(true).
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake"}));
  Step();
  EXPECT_EQ(p->updates, 0);
  p->SetEnabled(true);
  Step();
  EXPECT_EQ(g_calls.back(), "p.Start");
  EXPECT_EQ(p->updates, 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEveryRefThenReadsNull) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("child", go->transform());
  auto* p = child->AddComponent<Probe>();
  Ref<GameObject> rgo(go), rchild(child);
  Ref<Probe> rp(p);
  Step();
  Object::Destroy(go);
  // Between the request and the end of the frame the object is still reachable through handles,
  // but name lookups already leave it out.
  EXPECT_TRUE(rgo);  // still there during this frame
  EXPECT_TRUE(go->IsDestroying());
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  Step();
  EXPECT_FALSE(rgo);
  EXPECT_FALSE(rchild);
  EXPECT_FALSE(rp);
  EXPECT_EQ(rp.Get(), nullptr);
  // The probe sits on the child, so these two last entries show that the subtree gets its
  // callbacks too, OnDisable before OnDestroy.
  EXPECT_EQ(g_calls[g_calls.size() - 2], "p.OnDisable");
  EXPECT_EQ(g_calls.back(), "p.OnDestroy");
  EXPECT_EQ(m_engine->GameObjectCount(), 0u);
}

TEST_F(LifecycleTest, AQueuedDestroyOfAnObjectAlreadyGoneWithItsParentIsSkipped) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  // The queue now holds a request for the child, which dies with its parent before the queue is
  // worked off. The Step must skip that entry instead of touching a freed object.
  Object::Destroy(child);
  Object::DestroyImmediate(parent);  // takes the queued child along
  Step();
  EXPECT_EQ(m_engine->GameObjectCount(), 0u);
  auto* kept = GameObject::Create("kept");
  // No Step follows, so this request is still pending when the engine is torn down.
  Object::Destroy(GameObject::Create("child", kept->transform()));
  // The engine's teardown destroys the roots first, then the queue.
}

// Each one destroyed asks for the destruction of a new one.
class Chain : public Behaviour {
 public:
  // Static, because each link of the chain is a new component: the count, the stop switch and the
  // handle to the newest object must outlive the single links.
  static inline int destroyed = 0;
  static inline bool going = true;
  static inline Ref<GameObject> last;
  void OnDestroy() override {
    ++destroyed;
    if (!going) return;
    last = GameObject::Create("chain");
    last->AddComponent<Chain>();
    Object::Destroy(last.Get());
  }
};

TEST_F(LifecycleTest, ADestructionThatAlwaysAsksForAnotherGoesOnOverFramesWithoutHangingOne) {
  Chain::destroyed = 0;
  Chain::going = true;
  auto* first = GameObject::Create("chain");
  first->AddComponent<Chain>();
  Object::Destroy(first);
  Step();
  // The limit per frame is measured, not assumed. If a frame managed 5 destructions, the fifth
  // would create a sixth object that stays queued, and the next Step would bring the count to 10.
  const int perFrame = Chain::destroyed;
  EXPECT_GT(perFrame, 1);
  ASSERT_TRUE(Chain::last);
  EXPECT_TRUE(Chain::last->IsDestroying());  // its request waits for the next frame
  Step();
  EXPECT_EQ(Chain::destroyed, 2 * perFrame);
  // The one left waiting, destroyed at once meanwhile, is not reached again.
  Chain::going = false;
  // With the chain stopped, this destruction adds one to the count and creates no successor. The
  // request still queued for the object must then find nothing, so the count stays the same after
  // the Step.
  Object::DestroyImmediate(Chain::last.Get());
  EXPECT_EQ(Chain::destroyed, 2 * perFrame + 1);
  Step();
  EXPECT_EQ(Chain::destroyed, 2 * perFrame + 1);
  EXPECT_EQ(m_engine->GameObjectCount(), 0u);
  Chain::last = nullptr;  // holds nothing past the test
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesItsGameObject) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  Ref<Probe> rp(p);
  Object::Destroy(p);
  // A component waiting for destruction is already hidden from GetComponent, before the frame that
  // frees it.
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  Step();
  EXPECT_FALSE(rp);
  EXPECT_NE(GameObject::Find("a"), nullptr);
}

namespace {
// Gives exact counts, so that a callback run twice is noticed as well as one that is missing.
long CallCount(const std::string& call) { return std::count(g_calls.begin(), g_calls.end(), call); }

// Destroys its own game object at once from OnDisable or from OnDestroy.
class DestroysItsObjectAtOnce : public Behaviour {
 public:
  // Picks which of the two callbacks destroys the object. Either way the call comes while a
  // destruction of the same object is under way, so the engine is entered a second time.
  bool fromOnDisable = false;
  void OnDisable() override {
    if (fromOnDisable) Object::DestroyImmediate(gameObject());
  }
  void OnDestroy() override {
    if (!fromOnDisable) Object::DestroyImmediate(gameObject());
  }
};

// Destroys the victim at once from Awake or from OnEnable.
class DestroysWhenActivated : public Behaviour {
 public:
  GameObject* victim = nullptr;
  bool fromAwake = false;
  void Awake() override {
    // The exchange empties the member before the destruction begins. The victim may be the parent
    // of this very object, so no member may be written afterwards, and an OnEnable that follows
    // finds null instead of a stale pointer.
    if (fromAwake && victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
  }
  void OnEnable() override {
    if (victim) Object::DestroyImmediate(std::exchange(victim, nullptr));
  }
};
}  // namespace

TEST_F(LifecycleTest, ABehaviourDestroyedBeforeItsFirstFrameNeverStarts) {
  for (bool immediate : {true, false}) {
    g_calls.clear();
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    if (immediate)
      Object::DestroyImmediate(go);
    else
      Object::Destroy(go);
    // In the deferred round the object still exists when the first of these frames begins, yet its
    // pending destruction must keep Start from running.
    Step(2);
    EXPECT_EQ(CallCount("p.Start"), 0) << "immediate " << immediate;
    EXPECT_EQ(g_calls.back(), "p.OnDestroy") << "immediate " << immediate;
    EXPECT_EQ(m_engine->GameObjectCount(), 0u);
  }
}

TEST_F(LifecycleTest, ADestroyCallbackMayDestroyItsOwnObjectAtOnce) {
  for (bool fromOnDisable : {true, false}) {
    g_calls.clear();
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go->transform());
    go->AddComponent<DestroysItsObjectAtOnce>()->fromOnDisable = fromOnDisable;
    child->AddComponent<Probe>();
    Ref<GameObject> rgo(go), rchild(child);
    Step();
    // The deferred destruction calls back into the component, which destroys the same object again
    // at once. The child's probe must still see OnDisable and OnDestroy exactly once each, not
    // once for each of the nested destructions.
    Object::Destroy(go);
    Step();
    EXPECT_FALSE(rgo);
    EXPECT_FALSE(rchild);
    EXPECT_EQ(CallCount("p.OnDisable"), 1) << "from OnDisable " << fromOnDisable;
    EXPECT_EQ(CallCount("p.OnDestroy"), 1) << "from OnDisable " << fromOnDisable;
    EXPECT_EQ(m_engine->GameObjectCount(), 0u);
  }
}

TEST_F(LifecycleTest, AnActivationCallbackMayDestroyObjectsOfTheActivatedTreeAtOnce) {
  struct Case {
    std::string victim;
    bool fromAwake;
  };
  for (const auto& [victim, fromAwake] : {Case{"sibling", false}, Case{"parent", false}, Case{"parent", true}}) {
    g_calls.clear();
    auto* parent = GameObject::Create("parent");
    // Inactive from the start, so that no component wakes while the tree is built and the
    // destroyer's fields can be set before its Awake.
    parent->SetActive(false);
    auto* a = GameObject::Create("a", parent->transform());
    // Created after "a", so the activation reaches the destroyer first and the sibling is gone
    // before its turn.
    auto* sibling = GameObject::Create("sibling", parent->transform());
    sibling->AddComponent<Probe>();
    auto* destroyer = a->AddComponent<DestroysWhenActivated>();
    destroyer->victim = victim == "sibling" ? sibling : parent;
    destroyer->fromAwake = fromAwake;
    // Handles are taken before the activation, because the raw pointers may dangle after it.
    Ref<GameObject> rparent(parent), ra(a), rsibling(sibling);
    parent->SetActive(true);
    Step();
    EXPECT_FALSE(rsibling) << victim;
    // Destroying the sibling leaves the parent and "a" alive; destroying the parent takes all of
    // them.
    EXPECT_EQ(static_cast<bool>(rparent), victim == "sibling");
    EXPECT_EQ(static_cast<bool>(ra), victim == "sibling");
    // Not even OnDestroy is logged: a behaviour that never had its Awake gets no OnDestroy either.
    EXPECT_TRUE(g_calls.empty()) << victim;  // the sibling went before it woke
    if (rparent) Object::DestroyImmediate(rparent.Get());
  }
}

// A component that removes itself during a walk over its object's components must not make that
// walk skip the probe after it. The walk is tried on activation, at the end of a construction
// scope and on destruction.
TEST_F(LifecycleTest, ABehaviourDestroyingItselfAtOnceLeavesTheNextOneItsCallbacks) {
  struct DestroysItself : Behaviour {
    bool inAwake = false;
    void Awake() override {
      if (inAwake) Object::DestroyImmediate(this);
    }
    void OnDisable() override { Object::DestroyImmediate(this); }
  };
  enum class When { Activated, Constructed, Destroyed };
  for (When when : {When::Activated, When::Constructed, When::Destroyed}) {
    g_calls.clear();
    GameObject* go = nullptr;
    {
      // The optional opens a scope for one case only. The surrounding block closes it before the
      // first Step, and the held back Awake calls run at that point.
      std::optional<ConstructionScope> scope;
      if (when == When::Constructed) scope.emplace();
      go = GameObject::Create("a");
      if (when == When::Activated) go->SetActive(false);
      // The flag is set after AddComponent returns, which works only while Awake is held back by
      // the inactive object or the scope. In the Destroyed case Awake has already run, so the flag
      // stays false and OnDisable does the removing.
      go->AddComponent<DestroysItself>()->inAwake = when != When::Destroyed;
      go->AddComponent<Probe>();
    }
    Ref<GameObject> alive(go);
    if (when == When::Activated) go->SetActive(true);
    Step();
    if (when == When::Destroyed) Object::Destroy(go);
    Step();
    // Only the Destroyed case ends the object within the two frames. In the others just the first
    // component goes, and the probe lives on without OnDisable.
    const std::vector<std::string> expected =
        when == When::Destroyed ? std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnDestroy"}
                                : std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start"};
    EXPECT_EQ(g_calls, expected) << static_cast<int>(when);
    // Removes the survivor, so that the next round starts without it.
    if (GameObject* left = alive.Get()) Object::DestroyImmediate(left);
  }
}

TEST_F(LifecycleTest, ObjectsPutUnderADyingObjectByItsCallbacksGoWithIt) {
  struct AddsChildOnDestroy : Behaviour {
    GameObject* moveIn = nullptr;
    void OnDestroy() override {
      // Runs while the object is being destroyed, after a walk over its children could already
      // have been made. The new child and the one moved in must still be found and destroyed, or
      // they would hang under a freed parent. The id is set after AddComponent returns, so the
      // test relies only on the later OnDestroy entry.
      GameObject::Create("late", transform())->AddComponent<Probe>()->id = "late";
      if (moveIn) moveIn->transform()->SetParent(transform());
    }
  };
  auto* go = GameObject::Create("a");
  auto* outsider = GameObject::Create("outsider");
  outsider->AddComponent<Probe>()->id = "outsider";
  go->AddComponent<AddsChildOnDestroy>()->moveIn = outsider;
  Ref<GameObject> routsider(outsider);
  Step();
  g_calls.clear();
  Object::Destroy(go);
  Step();
  EXPECT_FALSE(routsider);
  EXPECT_EQ(m_engine->GameObjectCount(), 0u);
  EXPECT_EQ(CallCount("late.OnDestroy"), 1);
  EXPECT_EQ(CallCount("outsider.OnDisable"), 1);
  EXPECT_EQ(CallCount("outsider.OnDestroy"), 1);
}

TEST_F(LifecycleTest, AnObjectDestroyedAtOnceInAConstructionScopeIsLeftOutWhenTheScopeEnds) {
  {
    ConstructionScope scope;
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<Probe>()->id = "gone";
    // Its Awake is still held back here, so the object leaves no entry at all, and the scope's end
    // must not wake it from its list.
    Object::DestroyImmediate(gone);
    GameObject::Create("kept")->AddComponent<Probe>()->id = "kept";
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kept.Awake", "kept.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeInAConstructionScopeAwakeWithTheirFieldsSet) {
  Probe* p = nullptr;
  {
    ConstructionScope scope;
    auto* go = GameObject::Create("a");
    p = go->AddComponent<Probe>();
    EXPECT_TRUE(g_calls.empty());
    // Set after AddComponent but before the scope closes. Without the scope, Awake would already
    // have logged the default "p".
    p->id = "configured";
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsReportedAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("t")->AddComponent<Thrower>();
  auto* p = GameObject::Create("a")->AddComponent<Probe>();
  // The exception must neither leave Step nor cost the other behaviour its Update in this frame;
  // it ends up as an error on the console.
  Step();
  EXPECT_EQ(p->updates, 1);
  EXPECT_TRUE(m_console->Contains(LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, FindAndFindObjectOfTypeSeeOnlyActiveObjectsInHierarchyOrder) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a->transform());
  auto* pb = b->AddComponent<Probe>();
  auto* c = GameObject::Create("c");
  auto* pc = c->AddComponent<Probe>();
  // Both probes are active; b is found first because its parent a comes before c in the hierarchy.
  EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), pb);
  EXPECT_EQ(GameObject::Find("a/b"), b);
  a->SetActive(false);
  EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), pc);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
  // With true, inactive objects count as well, so the hierarchy order puts pb first again.
  EXPECT_EQ(GameObject::FindObjectOfType<Probe>(true), pb);
}

TEST_F(LifecycleTest, TransformsComposeParentPoseAndReparentingKeepsTheWorldPose) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  auto* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({0, 0, 1});
  Vector3 world = child->transform()->position();
  // The parent's quarter turn about y takes the local offset (0, 0, 1) to (1, 0, 0), and its
  // position adds 10, which makes 11.
  EXPECT_NEAR(world.x, 11, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4);
  child->transform()->SetParent(nullptr);
  EXPECT_NEAR(child->transform()->position().x, 11, 1e-4);
  // Without a parent, local and world position are the same, so the local value is rewritten from
  // (0, 0, 1) to keep the object in place.
  EXPECT_NEAR(child->transform()->localPosition().x, 11, 1e-4);
  // A parent cannot become the child of its own descendant.
  child->transform()->SetParent(parent->transform());
  // Would close a loop in the hierarchy, so the call is refused and the parent stays a root.
  parent->transform()->SetParent(child->transform());
  EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST(MathTest, EulerAnglesApplyZThenXThenYAndReadBack) {
  struct Case {
    Vector3 euler;
  };
  for (Vector3 e : {Vector3(30, 0, 0), Vector3(0, 45, 0), Vector3(0, 0, 60), Vector3(10, 20, 30), Vector3(350, 200, 5)}) {
    Quaternion q = Quaternion::Euler(e);
    // A quaternion product applies its rightmost factor first, so z turns first, then x, then y.
    Quaternion manual = Quaternion::AngleAxis(e.y, Vector3::up()) * Quaternion::AngleAxis(e.x, Vector3::right()) *
                        Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(q == manual);
    // Compares rotations rather than angles, since different Euler triples can describe the same
    // rotation, for example 350 and -10 degrees about x.
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << ToString(e);
  }
  // Left-handed: a quarter turn about y takes forward to right.
  Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::forward();
  EXPECT_NEAR(r.x, 1, 1e-5);
  EXPECT_NEAR(r.z, 0, 1e-5);
}
