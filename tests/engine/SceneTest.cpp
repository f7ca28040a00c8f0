/*
 * Runs the scene manager of a live engine through single, additive, asynchronous and nested loads,
 * then checks the order of root objects and a walk over loaded ones. Tests register builders or a
 * provider under a scene name, load by that name and look the outcome up through GameObject::Find,
 * the scene's roots or Ref handles. Step() runs frames: deferred destruction and asynchronous
 * loads are checked only after it, while lookups by name must be right as soon as a load returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Marker : Behaviour {
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};
}  // namespace

class SceneTest : public testsupport::EngineTest {};

TEST_F(SceneTest, ASingleLoadReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("Field", [](Scene&) { GameObject::Create("field-object")->AddComponent<Marker>(); });
  auto* kept = GameObject::Create("kept");
  // A Ref can be tested after its object has been destroyed, which the raw pointer cannot; both
  // handles are read after the frame below.
  Ref<GameObject> rkept(kept);
  sm.DontDestroyOnLoad(kept);
  Ref<GameObject> old(GameObject::Create("old"));

  ASSERT_TRUE(sm.LoadScene("Field"));
  EXPECT_EQ(sm.GetActiveScene()->name(), "Field");
  EXPECT_EQ(GameObject::Find("old"), nullptr);
  EXPECT_NE(GameObject::Find("kept"), nullptr);
  auto* m = GameObject::FindObjectOfType<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->awakeCount, 1);
  Step();
  // Find already missed "old" right after the load; the object itself need only be gone once a
  // frame has run.
  EXPECT_FALSE(old);
  EXPECT_TRUE(rkept);
}

TEST_F(SceneTest, AnObjectAskedToBeDestroyedBeforeItsSceneIsUnloadedGoesOnce) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("Field", [](Scene&) {});
  int destroyed = 0;
  struct Counted : Behaviour {
    // Must be set before the object is destroyed, since OnDestroy writes through it without a
    // check.
    int* count = nullptr;
    void OnDestroy() override { ++*count; }
  };
  auto* first = GameObject::Create("first")->AddComponent<Counted>();
  first->count = &destroyed;
  auto* second = GameObject::Create("second")->AddComponent<Counted>();
  second->count = &destroyed;
  // Both requests are still pending when "first" is destroyed at once and the load asks for
  // "second" again. One OnDestroy each gives 2; handling a stale or repeated request would push
  // the count past that.
  Object::Destroy(first->gameObject());
  Object::Destroy(second->gameObject());
  Object::DestroyImmediate(first->gameObject());
  ASSERT_TRUE(sm.LoadScene("Field"));  // unloads the scene: "second" is asked for again
  Step();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(m_engine->GameObjectCount(), 0u);
}

TEST_F(SceneTest, TimeSinceLevelLoadStartsAgainWithEverySingleLoad) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("Field", [](Scene&) {});
  sm.RegisterBuilder("Menu", [](Scene&) {});
  // Ten frames of 0.1 s give 1.0, within a tolerance because 0.1f is not exact. The single load
  // sets the clock to exactly 0; three more frames give 0.3, which the additive load must leave
  // alone.
  Step(10, 0.1f);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-4f);
  ASSERT_TRUE(sm.LoadScene("Field"));
  EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0f);
  Step(3, 0.1f);
  ASSERT_TRUE(sm.LoadScene("Menu", LoadSceneMode::Additive));
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.3f, 1e-4f);
}

TEST_F(SceneTest, AnAdditiveLoadAddsTheSceneAndKeepsTheActiveOne) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("UI", [](Scene&) { GameObject::Create("ui-root"); });
  GameObject::Create("base");
  Scene* before = sm.GetActiveScene();
  ASSERT_TRUE(sm.LoadScene("UI", LoadSceneMode::Additive));
  EXPECT_EQ(sm.GetActiveScene(), before);
  EXPECT_EQ(sm.sceneCount(), 2);
  EXPECT_NE(GameObject::Find("base"), nullptr);
  // An object made in a builder belongs to the scene being built, even though the active scene
  // stays the earlier one.
  EXPECT_EQ(GameObject::Find("ui-root")->scene()->name(), "UI");
  EXPECT_TRUE(sm.UnloadScene("UI"));
  EXPECT_EQ(GameObject::Find("ui-root"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneFailsWithAWarningAndChangesNothing) {
  auto& sm = m_engine->scenes();
  GameObject::Create("stay");
  EXPECT_FALSE(sm.LoadScene("Nowhere"));
  EXPECT_NE(GameObject::Find("stay"), nullptr);
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "Nowhere"));
  // A provider is asked by name and returns whether it supplies the scene. Refusing "Other" must
  // fail before "stay" is unloaded; accepting "Provided" is enough without a registered builder.
  sm.AddProvider([](const std::string& name, Scene&) { return name == "Provided"; });
  EXPECT_FALSE(sm.LoadScene("Other"));
  EXPECT_NE(GameObject::Find("stay"), nullptr);
  EXPECT_TRUE(sm.LoadScene("Provided"));
}

TEST_F(SceneTest, AnAsynchronousLoadCompletesInTheNextFrame) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("Later", [](Scene&) { GameObject::Create("later"); });
  auto op = sm.LoadSceneAsync("Later");
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::Find("later"), nullptr);
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Succeeded());
  EXPECT_NE(GameObject::Find("later"), nullptr);
}

namespace {
// Loads another scene at once from Awake, as a start-up scene may.
struct LoadsOnAwake : Behaviour {
  // Assigned only after AddComponent has returned, so Awake has to be held back until the builder
  // is done, or it would run before the name is set.
  std::string next;
  void Awake() override { Engine::Current()->scenes().LoadScene(next); }
};
}  // namespace

TEST_F(SceneTest, ASceneReplacedAtOnceWhileItIsBuiltOrAwakesIsNotReportedAsLoaded) {
  // The first round replaces "Boot" from Awake, the second from inside its own builder. Either way
  // the outer load still returns true, yet listeners hear of "Title" alone, and once.
  for (bool fromAwake : {true, false}) {
    auto& sm = m_engine->scenes();
    sm.RegisterBuilder("Boot", [fromAwake, &sm](Scene&) {
      auto* boot = GameObject::Create("boot");
      if (fromAwake)
        boot->AddComponent<LoadsOnAwake>()->next = "Title";
      else
        sm.LoadScene("Title");
    });
    sm.RegisterBuilder("Title", [](Scene&) { GameObject::Create("title"); });
    std::vector<std::string> loaded;
    sm.AddSceneLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    ASSERT_TRUE(sm.LoadScene("Boot"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Title"})) << "from Awake " << fromAwake;
    EXPECT_EQ(sm.GetActiveScene()->name(), "Title");
    EXPECT_EQ(sm.sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("boot"), nullptr);
    EXPECT_NE(GameObject::Find("title"), nullptr);
    // The listener refers to this round's `loaded`, which ends with the round, so the next one
    // starts on a new engine and fetches its scene manager again.
    RestartEngine();
  }
}

TEST_F(SceneTest, RootsKeepTheirOrderAsOthersLeaveAndCome) {
  Scene* scene = m_engine->scenes().GetActiveScene();
  // Roots the scene already holds come first and shift the sibling indices checked below.
  const int base = scene->rootCount();
  std::vector<GameObject*> roots;
  for (int i = 0; i < 100; ++i) {
    std::string name = "r";
    name += std::to_string(i);
    roots.push_back(GameObject::Create(name));
  }
  auto names = [&] {
    std::vector<std::string> out;
    for (GameObject* go : scene->GetRootGameObjects())
      if (go->GetName()[0] == 'r' || go->GetName()[0] == 'n') out.push_back(go->GetName());
    return out;
  };
  // Two of every three leave: destroyed, put under another root, or kept
  // across loads; the last one leaves too.
  std::vector<std::string> expected;
  // Of r0 to r98, the 33 with a multiple of three stay roots: r0, r3, r6 and so on. r1, r4... are
  // destroyed, and r2, r5... become children of r0.
  for (int i = 0; i < 99; ++i) {
    if (i % 3 == 0) expected.push_back(roots[i]->GetName());
    else if (i % 3 == 1) Object::DestroyImmediate(roots[i]);
    else roots[i]->transform()->SetParent(roots[0]->transform());
  }
  m_engine->scenes().DontDestroyOnLoad(roots[3]);
  // Index 1 is r3, just moved out of the scene. That leaves 32 names and puts r6 second, hence its
  // sibling index of base + 1.
  expected.erase(expected.begin() + 1);
  Object::DestroyImmediate(roots[99]);
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(scene->rootCount(), base + static_cast<int>(expected.size()));
  EXPECT_EQ(roots[6]->transform()->GetSiblingIndex(), base + 1);
  // New roots come last; a child put back at the root too.
  GameObject::Create("n1");
  // r2 does not regain its old place after r0; it lands behind n1, as the newest root.
  roots[2]->transform()->SetParent(nullptr);
  expected.push_back("n1");
  expected.push_back("r2");
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(roots[2]->transform()->GetSiblingIndex(), scene->rootCount() - 1);
}

TEST_F(SceneTest, ARootMovedToTheKeptScenesDuringAWalkIsVisitedThere) {
  for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name);
  std::vector<std::string> visited;
  GameObject::ForEachLoadedObject(true, [&](GameObject* go) {
    visited.push_back(go->GetName());
    // "c" leaves the scene while "b" is visited, before its own turn. The walk must neither skip
    // it nor visit it twice, so the order becomes a, b, d, c.
    if (go->GetName() == "b") m_engine->scenes().DontDestroyOnLoad(GameObject::Find("c"));
    return true;
  });
  // A name that was not visited yields visited.size(), which makes the comparisons below fail for
  // a missing "a", "b" or "d".
  auto at = [&](const char* n) { return std::find(visited.begin(), visited.end(), n) - visited.begin(); };
  EXPECT_EQ(std::count(visited.begin(), visited.end(), "c"), 1);
  EXPECT_LT(at("a"), at("b"));
  EXPECT_LT(at("b"), at("d"));
  EXPECT_LT(at("d"), at("c"));
}
