#include <gtest/gtest.h>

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
  EXPECT_FALSE(old);
  EXPECT_TRUE(rkept);
}

TEST_F(SceneTest, TimeSinceLevelLoadStartsAgainWithEverySingleLoad) {
  auto& sm = m_engine->scenes();
  sm.RegisterBuilder("Field", [](Scene&) {});
  sm.RegisterBuilder("Menu", [](Scene&) {});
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
  std::string next;
  void Awake() override { Engine::Current()->scenes().LoadScene(next); }
};
}  // namespace

TEST_F(SceneTest, ASceneReplacedAtOnceWhileItIsBuiltOrAwakesIsNotReportedAsLoaded) {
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
    RestartEngine();
  }
}
