/*
 * Exercises the singleton bases and GSingletoneMgr, the registry that destroys their instances.
 * Outside a Clear, a Get that creates an instance also registers it; Clear then walks the destroy
 * orders upwards, calls OnDestroyInstance and leaves an empty registry behind. The Recorder types
 * write their hook calls into two global lists, which the tests compare. Component singletons also
 * depend on the engine: a scene load decides whether they live on, and the end of their object is
 * checked after a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GLog.h"
#include "core/GSingletoneByClass.h"
#include "core/GSingletoneByPrefabPool.h"
#include "core/GSingletoneMgr.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "startup/GPrefabPool.h"
#include "startup/GAssetBundleMgr.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> g_destroyed;
std::vector<std::string> g_hooks;

// Self is the concrete singleton, used for the recorded name, and Base is the singleton base under
// test. Each hook must still call Base, because the recorder sits between the two and would
// otherwise cut off the base's own work.
template <class Self, class Base>
struct Recorder : Base {
  void OnCreateInstance() override {
    Base::OnCreateInstance();
    g_hooks.push_back(engine::ShortTypeName<Self>() + ".Create");
  }
  void OnReUseInstance() override {
    Base::OnReUseInstance();
    g_hooks.push_back(engine::ShortTypeName<Self>() + ".ReUse");
  }
  void OnDestroyInstance() override {
    // Recorded before the base runs, so the entry does not depend on what the base does to the
    // object.
    g_destroyed.push_back(engine::ShortTypeName<Self>());
    Base::OnDestroyInstance();
  }
};

struct PlainDefault : Recorder<PlainDefault, GSingletoneByClass<PlainDefault>> {};
struct PlainLast : Recorder<PlainLast, GSingletoneByClass<PlainLast>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Last, "", true)
};
struct PlainAfter0 : Recorder<PlainAfter0, GSingletoneByClass<PlainAfter0>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0, "", true)
};
struct PlainAfter1 : Recorder<PlainAfter1, GSingletoneByClass<PlainAfter1>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_1)
};
struct CompBefore : Recorder<CompBefore, GSingletoneByComponent<CompBefore>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_Before, "", true)
};
struct CompDefault : Recorder<CompDefault, GSingletoneByComponent<CompDefault>> {};
// The false in the third place is the kept flag: the object stays in its scene and goes with it,
// where CompDefault moves to the scene that survives loads.
struct CompNotKept : Recorder<CompNotKept, GSingletoneByComponent<CompNotKept>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", false)
};
struct CompFromTemplate : Recorder<CompFromTemplate, GSingletoneByComponent<CompFromTemplate>> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "Manager/Thing", true)
};
struct Throwing : GSingletoneByClass<Throwing> {
  void OnDestroyInstance() override {
    GSingletoneByClass<Throwing>::OnDestroyInstance();
    // Thrown after the base has done its part, so the test sees how the walk deals with the
    // exception and not with a half-finished destroy.
    throw std::runtime_error("destroy failed");
  }
};
struct Pool : GSingletoneByPrefabPool<Pool> {
  int poolDestroys = 0;
};
struct Player : GSingletoneByPlayer<Player> {};

// A singleton that, while being destroyed, reaches for others.
struct Reacher : GSingletoneByClass<Reacher> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_After_0)
  void OnDestroyInstance() override {
    gotDefault = PlainDefault::Get();
    gotLast = PlainLast::Get();
    gotAfter0 = PlainAfter0::Get();
    GSingletoneMgr::Get()->Remove(PlainLast::Get());  // ignored while clearing
    GSingletoneByClass<Reacher>::OnDestroyInstance();
  }
  // Static, because the test reads the results after Clear has destroyed the Reacher that wrote
  // them.
  static inline PlainDefault* gotDefault = nullptr;
  static inline PlainLast* gotLast = nullptr;
  static inline PlainAfter0* gotAfter0 = nullptr;
};

class SingletoneTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The lists are globals and would otherwise still hold the entries of the test before.
    g_destroyed.clear();
    g_hooks.clear();
  }
};

}  // namespace

TEST_F(SingletoneTest, GetCreatesOnceRegistersOnceAndIsSafeNeverCreates) {
  EXPECT_FALSE(PlainDefault::IsSafe());
  EXPECT_FALSE(PlainDefault::IsSafe());
  PlainDefault* a = PlainDefault::Get();
  EXPECT_EQ(PlainDefault::Get(), a);
  EXPECT_TRUE(PlainDefault::IsSafe());
  EXPECT_EQ(g_hooks, std::vector<std::string>{"PlainDefault.Create"});
  auto* mgr = GSingletoneMgr::Get();
  size_t n = mgr->Count();
  // Adding a registered instance again changes nothing; a second entry would raise the count.
  mgr->Add(a);
  EXPECT_EQ(mgr->Count(), n);
  EXPECT_EQ(a->GetDestroyOrder(), GSingletoneDestroyOrder::Default);
}

TEST_F(SingletoneTest, ClearDestroysInAscendingDestroyOrderAndStartsANewRegistry) {
  // Created in a mixed order, so the sequence checked below can come from the destroy orders and
  // not from the order of creation.
  PlainLast::Get();
  PlainAfter1::Get();
  PlainDefault::Get();
  CompDefault::Get();
  PlainAfter0::Get();
  CompBefore::Get();
  GSingletoneMgr* first = GSingletoneMgr::Get();
  first->Clear();
  ASSERT_EQ(g_destroyed.size(), 6u);
  EXPECT_EQ(g_destroyed[0], "CompBefore");
  // The two Default singletons in either order, then the later groups.
  EXPECT_EQ(std::vector<std::string>(g_destroyed.begin() + 3, g_destroyed.end()),
            (std::vector<std::string>{"PlainAfter0", "PlainAfter1", "PlainLast"}));
  EXPECT_FALSE(PlainDefault::IsSafe());
  // Get is called afresh here: Clear leaves a different, empty registry in place, so `first` must
  // not be used any more.
  EXPECT_EQ(GSingletoneMgr::Get()->Count(), 0u);
  EXPECT_EQ(GSingletoneMgr::Get()->GetCurrentDestroyOrder(), GSingletoneDestroyOrder::Default_First);
  PlainDefault* again = PlainDefault::Get();
  EXPECT_NE(again, nullptr);
  EXPECT_TRUE(GSingletoneMgr::Get()->Contains(again));
}

TEST_F(SingletoneTest, DuringClearLowerOrdersAreRefusedHigherOnesServedAndNewOnesNotRegistered) {
  EnableLog();
  Reacher::Get();
  PlainDefault::Get();
  PlainLast::Get();
  // The walk reaches PlainDefault (2), then Reacher (3), then PlainLast (6). The three Get calls
  // made inside Reacher's destroy are therefore judged against a current order of 3.
  GSingletoneMgr::Get()->Clear();
  EXPECT_EQ(Reacher::gotDefault, nullptr);  // Default (2) was destroyed before order 3
  EXPECT_NE(Reacher::gotLast, nullptr);     // Last (6) not yet destroyed: the existing one
  EXPECT_NE(Reacher::gotAfter0, nullptr);   // same order: made, but not registered
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "GSingletoneMgr is Clear Start!!. "));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "PlainDefault"));
  // The Last singleton was still destroyed by the walk, not by the ignored Remove.
  EXPECT_EQ(g_destroyed.back(), "PlainLast");
  // The order-3 singleton made during the walk outlived it.
  EXPECT_TRUE(PlainAfter0::IsSafe());
  EXPECT_FALSE(GSingletoneMgr::Get()->Contains(Reacher::gotAfter0));
}

TEST_F(SingletoneTest, AThrowingDestroyIsLoggedAndSkipped) {
  EnableLog();
  Throwing::Get();
  PlainLast::Get();
  // Throwing has no attribute, so its order is Default and it fails before PlainLast is reached.
  // PlainLast in the list shows that the walk went on.
  GSingletoneMgr::Get()->Clear();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "destroy failed"));
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"PlainLast"});
}

TEST_F(SingletoneTest, RemoveDestroysOneAndCallsOnDestroyEvenWhenUnregistered) {
  PlainDefault* a = PlainDefault::Get();
  GSingletoneMgr::Get()->Remove(a);
  EXPECT_FALSE(GSingletoneMgr::Get()->Contains(a));
  EXPECT_FALSE(PlainDefault::IsSafe());
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"PlainDefault"});
  GSingletoneMgr::Get()->Remove(nullptr);  // ignored
  // The new instance may get the old one's address, so comparing `a` with `b` would prove nothing;
  // the registry is asked instead.
  PlainDefault* b = PlainDefault::Get();
  EXPECT_TRUE(GSingletoneMgr::Get()->Contains(b));
}

TEST_F(SingletoneTest, AComponentSingletonIsANewObjectNamedAfterItsClassAndSurvivesSceneLoads) {
  m_engine->scenes().RegisterBuilder("Next", [](engine::Scene&) {});
  CompDefault* c = CompDefault::Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->GetName(), "CompDefault");
  EXPECT_EQ(c->gameObject()->scene(), m_engine->scenes().DontDestroyOnLoadScene());
  ASSERT_TRUE(m_engine->scenes().LoadScene("Next"));
  Step();
  EXPECT_EQ(CompDefault::Get(), c);
  // A single Create and no ReUse: the load neither made a second instance nor adopted the first
  // one again.
  EXPECT_EQ(g_hooks, std::vector<std::string>{"CompDefault.Create"});
}

TEST_F(SingletoneTest, AComponentAlreadyInTheSceneIsAdoptedWithReUse) {
  auto* go = engine::GameObject::Create("placed");
  auto* placed = go->AddComponent<CompDefault>();
  EXPECT_EQ(CompDefault::Get(), placed);
  EXPECT_EQ(g_hooks, std::vector<std::string>{"CompDefault.ReUse"});
  EXPECT_TRUE(GSingletoneMgr::Get()->Contains(placed));
  // Adoption applies the kept flag too: the object was placed in an ordinary scene and has been
  // moved out of it.
  EXPECT_EQ(go->scene(), m_engine->scenes().DontDestroyOnLoadScene());
}

TEST_F(SingletoneTest, ANotKeptComponentGoesWithItsSceneAndIsMadeAgain) {
  m_engine->scenes().RegisterBuilder("Next", [](engine::Scene&) {});
  CompNotKept* c = CompNotKept::Get();
  engine::Ref<CompNotKept> rc(c);
  ASSERT_TRUE(m_engine->scenes().LoadScene("Next"));
  // Unsafe as soon as the load returns, while the reference is checked after the Step in which the
  // old object goes.
  EXPECT_FALSE(CompNotKept::IsSafe());
  Step();
  EXPECT_FALSE(rc);
  CompNotKept* d = CompNotKept::Get();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(CompNotKept::IsSafe());
  // The stale entry of the first one stays until Clear, which acts on the current one.
  GSingletoneMgr::Get()->Clear();
  Step();
  EXPECT_FALSE(CompNotKept::IsSafe());
}

TEST_F(SingletoneTest, DestroyUnregistersOnlyWhenTheKeptFlagIsFalse) {
  CompDefault* kept = CompDefault::Get();
  kept->Destroy();
  EXPECT_TRUE(GSingletoneMgr::Get()->Contains(kept));
  CompNotKept* gone = CompNotKept::Get();
  engine::Ref<CompNotKept> ref(gone);
  gone->Destroy();
  // The singleton reads unsafe at once, although its object is checked as gone after the next
  // Step.
  EXPECT_FALSE(CompNotKept::IsSafe());
  Step();
  EXPECT_FALSE(ref);
  EXPECT_NE(CompNotKept::Get(), nullptr);
}

TEST_F(SingletoneTest, AComponentMadeFromATemplateFailsCleanlyWithoutATemplateAndUsesOneWhenThere) {
  auto putTemplate = [](const std::string& text) {
    // The path under the resource root matches the "Manager/Thing" of the attribute plus the
    // extension. A failed ASSERT leaves this lambda but not the test that called it.
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
        engine::File::Combine(engine::Resources::RootFolder(), "Manager/Thing.prefab"), text));
  };
  EXPECT_EQ(CompFromTemplate::Get(), nullptr);
  EXPECT_FALSE(CompFromTemplate::IsSafe());
  // The template names its component by this string, so the type has to be registered before the
  // template is used.
  engine::RegisterComponent<CompFromTemplate>("CompFromTemplate");
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // templates from the built-in resources
  putTemplate(R"({"root": {"name": "Thing", "components": [{"type": "CompFromTemplate"}]}})");
  CompFromTemplate* c = CompFromTemplate::Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->GetName(), "Thing");
  putTemplate(R"({"root": {"name": "NoComponent"}})");
  // The existing instance has to go first, or Get would return it and never look at the new
  // template.
  GSingletoneMgr::Get()->Remove(c);
  Step();
  EnableLog();
  EXPECT_EQ(CompFromTemplate::Get(), nullptr);
  EXPECT_TRUE(m_console->Contains("GPrefabTool.AllocPrefab<T> GetComponent fail. Manager/Thing CompFromTemplate"));
}

TEST_F(SingletoneTest, PoolAndPlayerBasesPlugIntoTheirHostAndThePlayerNeedsItsDataToBeSafe) {
  Pool* p = Pool::Get();
  ASSERT_NE(p, nullptr);
  p->Destroy();  // kept: stays registered
  EXPECT_TRUE(Pool::IsSafe());
  Player* pl = Player::Get();
  ASSERT_NE(pl, nullptr);
  // Existing is not enough for the player: until m_HasObjectData is set, IsSafe stays false even
  // though Get returns an instance.
  EXPECT_FALSE(Player::IsSafe());
  pl->m_HasObjectData = true;
  EXPECT_TRUE(Player::IsSafe());
  GSingletoneMgr::Get()->Clear();
  EXPECT_FALSE(Pool::IsSafe());
}

struct SafetyProbe : GSingletoneByClass<SafetyProbe> {
  void OnDestroyInstance() override {
    // PlainLast has the later order and still exists at this point, so a false answer comes from
    // the running Clear. Get is less strict: it still serves a higher order meanwhile.
    safeDuringClear = PlainLast::IsSafe();
    GSingletoneByClass<SafetyProbe>::OnDestroyInstance();
  }
  // Starts as true, so that a false in the test also proves that the hook ran.
  static inline bool safeDuringClear = true;
};

TEST_F(SingletoneTest, EverySingletonReadsUnsafeWhileTheRegistryClears) {
  SafetyProbe::Get();
  PlainLast::Get();
  GSingletoneMgr::Get()->Clear();
  EXPECT_FALSE(SafetyProbe::safeDuringClear);
}
