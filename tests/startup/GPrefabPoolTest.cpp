/*
 * Exercises the route from a prefab path to an instance: GPrefabTool turns a path into a template
 * and instantiates it, GPrefabPool keeps used and spare instances per template, and
 * GPrefabAsyncLoaderMgr loads for callers that wait. Templates are small JSON files written under
 * the resources root, so a path such as "Effects/Hit" names a file there without its extension.
 * Destruction and queued loads complete as frames pass, which is why many checks come after a
 * Step.
 */
#include "startup/GPrefabPool.h"

#include "PatchServerFixture.h"
#include "engine/Resources.h"
#include "startup/GGlobalPool.h"
#include "startup/GPrefabAsyncLoaderMgr.h"
#include "startup/GPrefabTool.h"

namespace {

using patchtest::Marker;

class PrefabTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterStartupComponentTypes();
    patchtest::RegisterMarker();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;  // built-in resources
    // Height 1 and value 3 differ from the defaults, so a test can tell that the template's fields
    // were applied. Plain carries no Marker and serves the type mismatch cases.
    Put("Effects/Hit.prefab", R"({"root": {"name": "Hit", "position": [0, 1, 0],
        "components": [{"type": "Marker", "fields": {"value": 3, "label": "local"}}]}})");
    Put("Effects/Plain.prefab", R"({"root": {"name": "Plain"}})");
    m_pool = engine::GameObject::Create("Pool")->AddComponent<GPrefabPool>();
    m_tool = GPrefabTool::Get();
  }
  void Put(const std::string& rel, const std::string& text) {
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::File::Combine(engine::Resources::RootFolder(), rel), text));
  }
  GPrefabPool* m_pool = nullptr;
  GPrefabTool* m_tool = nullptr;
};

TEST_F(PrefabTest, BundleAndAssetNamesFollowTheNamingRule) {
  struct Case {
    std::string path, ext, bundle, asset;
  };
  // The bundle is named after the folder, in lower case with dashes for slashes:
  // "UI/Textures/Cards/c1" drops "c1" and gives "ui-textures-cards.pack". A path without a folder
  // uses its own name. Asset names keep their case and extension.
  const Case cases[] = {
      {"Effects/Hit", ".prefab", "effects.pack", "Assets/ResourceData/Effects/Hit.prefab"},
      {"UI/Textures/Cards/c1", ".png", "ui-textures-cards.pack", "Assets/ResourceData/UI/Textures/Cards/c1.png"},
      {"Loose", ".prefab", "loose.pack", "Assets/ResourceData/Loose.prefab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m_tool->GetAssetBundleName(c.path, c.path + c.ext, ".pack"), c.bundle);
    EXPECT_EQ(m_tool->GetAssetName(c.path + c.ext), c.asset);
  }
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  // The entry is keyed by the path with its extension and holds a bundle name without the suffix,
  // which is appended on lookup. It overrides the folder rule only while m_HasPatchInfo is set.
  mgr->m_PatchInfo.m_DifferentPack.emplace_back("Effects/Hit.prefab", "shared-fx");
  EXPECT_EQ(m_tool->GetAssetBundleName("Effects/Hit", "Effects/Hit.prefab", ".pack"), "effects.pack");  // no list yet
  mgr->m_HasPatchInfo = true;
  EXPECT_EQ(m_tool->GetAssetBundleName("Effects/Hit", "Effects/Hit.prefab", ".pack"), "shared-fx.pack");
}

TEST_F(PrefabTest, TheToolLoadsInstantiatesAndChecksComponentTypes) {
  EnableLog();
  auto hit = m_tool->GetPrefab("Effects/Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(m_tool->GetPrefab<Marker>("Effects/Hit")->value, 3);
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  Marker* m = m_tool->AllocPrefab<Marker>("Effects/Hit", parent->transform());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->transform()->parent(), parent->transform());
  EXPECT_FLOAT_EQ(m->transform()->localPosition().y, 1.0f);
  EXPECT_EQ(m->label, "local");

  EXPECT_EQ(m_tool->AllocPrefab<Marker>("Effects/Plain", nullptr), nullptr);
  EXPECT_TRUE(m_console->Contains("GPrefabTool.AllocPrefab<T> GetComponent fail. Effects/Plain Marker "));
  // A destroyed object goes at the end of the frame, so Find is asked only after one has passed.
  Step();
  EXPECT_EQ(engine::GameObject::Find("Plain"), nullptr);  // the mismatched instance is gone

  // The last two are other spellings of a template that exists; they must fail because of how the
  // path is written.
  for (const char* bad : {"", "Effects/Missing", "../Effects/Hit", "/Effects/Hit", "Effects\\Hit"}) EXPECT_EQ(m_tool->GetPrefab(bad), nullptr) << bad;
  EXPECT_TRUE(m_console->Contains("GPrefabTool.GetPrefab path empty."));
  EXPECT_TRUE(m_console->Contains("GPrefabTool.GetPrefab fail. Effects/Missing"));
  EXPECT_EQ(m_tool->Instantiate(nullptr, nullptr), nullptr);
  EXPECT_TRUE(m_console->Contains("Instantiate prefab is null"));

  // With an empty name the typed call takes the name of the type, while CreateEmptyInstance has no
  // type and uses the default name.
  Marker* made = GPrefabTool::CreateInstance<Marker>(nullptr, "");
  EXPECT_EQ(made->gameObject()->GetName(), "Marker");
  EXPECT_EQ(made->transform()->parent(), nullptr);
  EXPECT_EQ(m_tool->CreateEmptyInstance(nullptr, "")->GetName(), GPrefabTool::kDefaultObjectName);
  EXPECT_EQ(m_tool->GetDestroyOrder(), GSingletoneDestroyOrder::Default_After_1);
}

TEST_F(PrefabTest, PoolHandsOutSpareInstancesAndTakesThemBack) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* a = m_pool->AllocItem("Effects/Hit", parent->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_TRUE(m_pool->FreeItem(a));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), m_pool->transform());
  // A second return is refused; accepting it would list one instance twice and hand it to two
  // callers.
  EXPECT_FALSE(m_pool->FreeItem(a));  // already spare
  EXPECT_EQ(m_pool->AllocItem("Effects/Hit", nullptr), a);  // reused
  // A null parent leaves the instance under the pool's own transform, now active.
  EXPECT_EQ(a->transform()->parent(), m_pool->transform());
  // The first instance is in use, so a second is made from the same cached template and the path
  // map stays at one entry.
  engine::GameObject* b = m_pool->AllocItem("Effects/Hit", nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(m_pool->m_PrefabsByPath.size(), 1u);
  m_pool->AllItemFree();
  EXPECT_FALSE(b->activeSelf());

  // A typed allocation whose instance lacks the type goes back to its pool.
  EnableLog();
  EXPECT_EQ(m_pool->AllocItem<Marker>("Effects/Plain", nullptr), nullptr);
  EXPECT_TRUE(m_console->Contains("GPrefabPool.GetComponent<Marker> fail. Effects/Plain "));
  auto plain = m_pool->GetPrefabByPath("Effects/Plain");
  // The caller got null and has nothing to give back, so the pool itself must have ended the use.
  EXPECT_EQ(m_pool->GetPoolGroup().GetPool(plain)->GetUseItemCount(), 0);
  EXPECT_EQ(m_pool->GetItem<Marker>("Effects/Hit")->value, 3);

  m_pool->Destroy();
  Step();
  EXPECT_EQ(engine::GameObject::Find("Pool")->transform()->childCount(), 0);
}

TEST_F(PrefabTest, AnInstanceDestroyedElsewhereIsNeverHandedOutAgain) {
  // A caller that destroys its instance and still gives it back (a window
  // closing with its pooled parts, say): the pool must not hand that instance
  // out again, neither before the end of the frame nor after it.
  engine::GameObject* a = m_pool->AllocItem("Effects/Hit", nullptr);
  ASSERT_NE(a, nullptr);
  // Destroy only marks the object until the frame ends, so the pointer can still be passed to
  // FreeItem, which must notice the mark.
  engine::Object::Destroy(a);
  m_pool->FreeItem(a);
  engine::GameObject* b = m_pool->AllocItem("Effects/Hit", nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_FALSE(b->IsDestroying());
  // After the Step the raw pointer dangles and its address may be reused, so the Ref is what tells
  // that the object is gone.
  engine::Ref<engine::GameObject> bRef(b);

  engine::Object::Destroy(b);
  m_pool->FreeItem(b);
  Step();
  EXPECT_FALSE(bRef);
  engine::GameObject* c = m_pool->AllocItem("Effects/Hit", nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->activeSelf());
  Step();
  EXPECT_EQ(m_pool->AllocItem<Marker>("Effects/Hit", nullptr)->value, 3);
}

TEST_F(PrefabTest, PreLoadMakesTwoSpareInstancesPerTemplateOnce) {
  auto hit = m_tool->GetPrefab("Effects/Hit");
  // The null is skipped and the repeated template counts once: one pool with two spares, not four.
  m_pool->m_PreLoadList = {hit, nullptr, hit};
  m_pool->PreLoad();
  auto* pool = m_pool->GetPoolGroup().GetPool(hit);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(m_pool->GetPoolGroup().GetPoolCount(), 1u);
  EXPECT_EQ(pool->GetUnuseItems().size(), 2u);
  EXPECT_EQ(m_pool->transform()->childCount(), 2);
}

TEST_F(PrefabTest, AsynchronousAllocationServesEveryWaiterFromOneLoadOneJobPerFrame) {
  engine::GameObject* p1 = engine::GameObject::Create("P1");
  engine::GameObject* p2 = engine::GameObject::Create("P2");
  std::vector<std::pair<engine::GameObject*, int>> calls;
  // The user data must come back as the int that was passed in, since any_cast throws on another
  // type.
  auto record = [&](const std::string&, engine::GameObject* go, const std::any& data) {
    calls.emplace_back(go, std::any_cast<int>(data));
  };
  // Both Hit requests share one load, yet each keeps its own parent and data and gets its own
  // instance, in request order.
  m_pool->AsyncAllocItem("Effects/Hit", record, p1->transform(), 1);
  m_pool->AsyncAllocItem("Effects/Hit", record, p2->transform(), 2);
  m_pool->AsyncAllocItem("Effects/Plain", record, nullptr, 3);
  auto* loader = GPrefabAsyncLoaderMgr::Get();
  EXPECT_EQ(loader->m_RequestOrder.size(), 1u);  // Hit loads, Plain waits
  EXPECT_TRUE(calls.empty());
  Step();
  ASSERT_EQ(calls.size(), 2u);  // one job completed this frame
  EXPECT_EQ(calls[0].second, 1);
  EXPECT_EQ(calls[1].second, 2);
  EXPECT_EQ(calls[0].first->transform()->parent(), p1->transform());
  EXPECT_EQ(calls[1].first->transform()->parent(), p2->transform());
  EXPECT_NE(calls[0].first, calls[1].first);
  Step();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].first->GetName(), "Plain");

  // A cached path answers before returning.
  m_pool->AsyncAllocItem("Effects/Hit", record, nullptr, 4);
  // No Step lies between request and check, so a caller must have its state ready before asking
  // for a path that may be cached.
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(PrefabTest, AFailedAsynchronousLoadCallsEachWaiterWithNoneAndALaterRequestLoadsAgain) {
  EnableLog();
  std::vector<engine::GameObject*> got;
  auto record = [&](const std::string&, engine::GameObject* go, const std::any&) { got.push_back(go); };
  // Nothing exists at this path yet; both waiters must still be called, or they would wait
  // forever.
  m_pool->AsyncAllocItem("Effects/Later", record);
  m_pool->AsyncAllocItem("Effects/Later", record);
  Step();
  EXPECT_EQ(got, (std::vector<engine::GameObject*>{nullptr, nullptr}));
  EXPECT_TRUE(m_console->Contains("async load prefeb is null. Effects/Later"));
  // The file appears only after the failure, so the third request succeeds only if the failed
  // result was not kept.
  Put("Effects/Later.prefab", R"({"root": {"name": "Later"}})");
  m_pool->AsyncAllocItem("Effects/Later", record);
  Step();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[2], nullptr);
}

TEST_F(PrefabTest, TheLoaderRunsOneJobAtATime) {
  EnableLog();
  GPrefabAsyncLoader loader;
  EXPECT_TRUE(loader.Start("Effects/Hit"));
  // A busy loader refuses a second path and keeps its first job, whose template is still delivered
  // below.
  EXPECT_FALSE(loader.Start("Effects/Plain"));
  EXPECT_TRUE(m_console->Contains("GPrefabAsyncLoader start fail! Effects/Plain"));
  EXPECT_TRUE(loader.IsFinish());
  EXPECT_NE(loader.GetPrefab(), nullptr);
  loader.Stop();
  EXPECT_FALSE(loader.IsStart());
}

TEST_F(PrefabTest, TheGlobalPoolIsMadeFromItsTemplateWithItsPreLoadList) {
  // The template has to be on disk before the first Get, which builds the pool object from it.
  Put("Manager/GGlobalPool.prefab", R"({"root": {"name": "GGlobalPool", "components": [
      {"type": "GGlobalPool", "fields": {"m_PreLoadList": [{"$asset": "Effects/Hit"}, {"$asset": "Effects/Plain"}]}}]}})");
  GGlobalPool* g = GGlobalPool::Get();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetDestroyOrder(), GSingletoneDestroyOrder::Default_After_0);
  ASSERT_EQ(g->m_PreLoadList.size(), 2u);
  g->PreLoad();
  // Two templates with two spares each make four children.
  EXPECT_EQ(g->transform()->childCount(), 4);
  EXPECT_EQ(m_engine->scenes().DontDestroyOnLoadScene(), g->gameObject()->scene());
  // A spare child is watched through a Ref to show that clearing the singletones takes the pooled
  // instances along with the pool.
  engine::Ref<engine::GameObject> child(g->transform()->GetChild(0)->gameObject());
  GSingletoneMgr::Get()->Clear();
  Step();
  EXPECT_FALSE(child);
}

}  // namespace
