// Calls by name through the component registry: methods with arguments, the
// nearest registered base, messages to one object and to a tree, and a
// registry of its own per engine.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/TemplateFields.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Mood : int32_t { Calm = 0, Angry = 2 };

std::vector<std::string> g_log;

class Part : public Behaviour {
 public:
  virtual bool onPoke(GameObject* by, int strength) {
    g_log.push_back("Part.onPoke " + (by ? by->GetName() : std::string("none")) + " " + std::to_string(strength));
    return true;
  }
  void OnAlloc() { g_log.push_back(GetName() + ".OnAlloc"); }
  void SetMood(Mood m) { g_log.push_back("mood " + std::to_string(static_cast<int>(m))); }
  void Say(const std::string& text) { g_log.push_back("say " + text); }
  void Scale(float f) { g_log.push_back("scale " + std::to_string(static_cast<int>(f * 10))); }
  void Start() override { g_log.push_back(GetName() + ".Start"); }
};

// Registered under no name of its own: calls reach it through Part.
class LoudPart : public Part {
 public:
  bool onPoke(GameObject*, int strength) override {
    g_log.push_back("LoudPart.onPoke " + std::to_string(strength));
    return strength > 1;
  }
};

// Registered under a name of its own whose registration names no base: the
// messages Part declares still reach it, its own registered methods first.
class QuietPart : public LoudPart {
 public:
  void Say(const std::string& text) { g_log.push_back("quietly " + text); }
};

class CallByNameTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    RegisterComponent<Part>("Part")
        .Method("onPoke", &Part::onPoke)
        .Method("OnAlloc", &Part::OnAlloc)
        .Method("SetMood", &Part::SetMood)
        .Method("Say", &Part::Say)
        .Method("Scale", &Part::Scale);
  }
  const ComponentRegistry& Registry() { return ComponentRegistry::Instance(); }
};

}  // namespace

TEST_F(CallByNameTest, ArgumentsAreConvertedToTheParametersOrNothingIsCalled) {
  auto* go = GameObject::Create("a");
  auto* part = go->AddComponent<Part>();
  auto* other = GameObject::Create("b");
  struct Case {
    const char* method;
    std::vector<std::any> args;
    CallResult expected;
    const char* logged;  // "" when nothing runs
  };
  const Case cases[] = {
      {"onPoke", {other, 3}, CallResult::Called, "Part.onPoke b 3"},
      {"onPoke", {Ref<GameObject>(other), int64_t{4}}, CallResult::Called, "Part.onPoke b 4"},
      {"onPoke", {nullptr, 1.9}, CallResult::Called, "Part.onPoke none 1"},
      {"onPoke", {std::any(), 2}, CallResult::Called, "Part.onPoke none 2"},
      {"SetMood", {2}, CallResult::Called, "mood 2"},
      {"SetMood", {Mood::Angry}, CallResult::Called, "mood 2"},
      {"Say", {std::string("hi")}, CallResult::Called, "say hi"},
      {"Say", {"there"}, CallResult::Called, "say there"},
      {"Scale", {1.5}, CallResult::Called, "scale 15"},
      {"onPoke", {std::string("b"), 3}, CallResult::BadArguments, ""},  // a text is no object
      {"onPoke", {other}, CallResult::BadArguments, ""},                // too few
      {"Say", {42}, CallResult::BadArguments, ""},
      {"SetMood", {std::string("Angry")}, CallResult::BadArguments, ""},
      {"Poke", {}, CallResult::NoMethod, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    g_log.clear();
    EXPECT_EQ(Registry().Call(*part, c.method, c.args), c.expected);
    EXPECT_EQ(g_log, std::string(c.logged).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
  }
  std::any result;
  ASSERT_EQ(Registry().Call(*part, "onPoke", std::vector<std::any>{other, 1}, &result), CallResult::Called);
  EXPECT_TRUE(std::any_cast<bool>(result));
}

TEST_F(CallByNameTest, AnUnregisteredSubclassIsReachedThroughItsNearestRegisteredBaseAndKeepsItsOverride) {
  auto* go = GameObject::Create("a");
  auto* loud = go->AddComponent<LoudPart>();
  EXPECT_EQ(Registry().FindFor(*loud), Registry().Find("Part"));
  std::any result;
  ASSERT_EQ(Registry().Call(*loud, "onPoke", std::vector<std::any>{go, 1}, &result), CallResult::Called);
  EXPECT_FALSE(std::any_cast<bool>(result));
  EXPECT_EQ(g_log, std::vector<std::string>{"LoudPart.onPoke 1"});
  // Every behaviour takes "Start" by name, through the engine's base "Behaviour".
  g_log.clear();
  EXPECT_EQ(Registry().Call(*loud, "Start"), CallResult::Called);
  EXPECT_EQ(g_log, std::vector<std::string>{"a.Start"});
}

TEST_F(CallByNameTest, ARegisteredBaseTakesItsMessagesAlsoWhereTheSubclassesRegistrationLeavesItOut) {
  RegisterComponent<QuietPart>("QuietPart").Method("Say", &QuietPart::Say);
  auto* go = GameObject::Create("a");
  auto* quiet = go->AddComponent<QuietPart>();
  EXPECT_EQ(Registry().FindFor(*quiet), Registry().Find("QuietPart"));
  EXPECT_EQ(Registry().AncestorsOf(*quiet), (std::vector<const ComponentType*>{Registry().Find("Part"),
                                                                               Registry().Find("Behaviour")}));
  // Its own method, then Part's (through the override it inherits).
  ASSERT_EQ(Registry().Call(*quiet, "Say", std::vector<std::any>{std::string("hi")}), CallResult::Called);
  ASSERT_EQ(Registry().Call(*quiet, "onPoke", std::vector<std::any>{go, 1}), CallResult::Called);
  // A message to the object reaches it too.
  EXPECT_TRUE(SendMessage(go, "OnAlloc", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(g_log, (std::vector<std::string>{"quietly hi", "LoudPart.onPoke 1", "a.OnAlloc"}));
  EXPECT_EQ(Registry().Call(*quiet, "Poke"), CallResult::NoMethod);
}

TEST_F(CallByNameTest, MessagesReachEveryComponentThatHasTheMethodAndBroadcastsTheActiveTree) {
  EnableLog();
  auto* root = GameObject::Create("root");
  root->AddComponent<Part>();
  root->AddComponent<LoudPart>();
  auto* child = GameObject::Create("child", root->transform());
  child->AddComponent<Part>();
  auto* hidden = GameObject::Create("hidden", root->transform());
  hidden->AddComponent<Part>();
  hidden->SetActive(false);
  Step();
  g_log.clear();

  // A method without parameters leaves the argument out.
  EXPECT_TRUE(SendMessage(root, "OnAlloc", std::any(7), SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.OnAlloc", "root.OnAlloc"}));
  g_log.clear();
  EXPECT_TRUE(BroadcastMessage(root, "OnAlloc", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.OnAlloc", "root.OnAlloc", "child.OnAlloc"}));
  g_log.clear();
  EXPECT_TRUE(BroadcastMessage(root, "Start", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.Start", "root.Start", "child.Start"}));

  // Nobody has it; an argument that does not fit is skipped with a warning.
  EXPECT_FALSE(SendMessage(child, "Nothing"));
  EXPECT_TRUE(m_console->Contains(LogLevel::Error, "SendMessage Nothing has no receiver on 'child'"));
  EXPECT_FALSE(SendMessage(child, "Say", std::any(3.5), SendMessageOptions::DontRequireReceiver));
  EXPECT_TRUE(m_console->Contains(LogLevel::Warning, "SendMessage Say: the argument does not fit on 'child'"));
}

TEST_F(CallByNameTest, EachEngineHasARegistryOfItsOwn) {
  EXPECT_NE(Registry().Find("Part"), nullptr);
  RestartEngine();
  EXPECT_EQ(Registry().Find("Part"), nullptr);   // what a test registered went with its engine
  EXPECT_NE(Registry().Find("Behaviour"), nullptr);  // the engine registers its own again
}
