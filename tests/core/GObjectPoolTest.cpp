/*
 * Checks the item pools from the inside out: a single pool, a group holding one pool per key, a
 * simple pool without keys, and component pools living on scene objects. A recording handler makes
 * numbered items and logs its hooks, so tests compare the exact order of create, alloc, free and
 * destroy steps. Items move between a free queue and a set in use, and a pool grows only when the
 * queue is empty. Tests often clear the handler's log midway so that only the step under test is
 * compared.
 */
#include "core/GObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/GComponentBasePool.h"
#include "core/GObjectPoolGroup.h"
#include "core/GSimplePool.h"
#include "core/GUseCountChecker.h"
#include "support/EngineTest.h"

// The test's enumerations outside the file's unnamed namespace: their name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace gobjectpool_test {

enum class eShot : int32_t { None = 0, Arrow = 1, Fireball = 2 };
G_ENUM_NAMES(eShot)
std::span<const EnumNameEntry> EnumNameEntries(eShot) noexcept {
  // Static, because the returned span only points at the array; an ordinary local would be gone
  // once the function returns.
  static constexpr EnumNameEntry kNames[] = {G_ENUM_ENTRY(eShot, None), G_ENUM_ENTRY(eShot, Arrow),
                                             G_ENUM_ENTRY(eShot, Fireball)};
  return kNames;
}

}  // namespace gobjectpool_test

namespace {

using gobjectpool_test::eShot;

struct Shot {
  // Numbered from 1 by the handlers; a default-made shot keeps 0.
  int serial = 0;
  bool expired = false;
};
using ShotPtr = std::shared_ptr<Shot>;

// Makes numbered shots (refusing from `failAfter` on) and records every hook.
class ShotHandler : public GObjectPoolEvent<eShot, ShotPtr> {
 public:
  ShotPtr CreateItem(const eShot& source, const std::any&) override {
    // Refusing leaves the count unchanged, so every later request is refused too. With failAfter =
    // 1 the first shot is made and the second is not; the initial -1 never matches, since the
    // count starts at 0 and only rises.
    if (made == failAfter) return nullptr;
    auto s = std::make_shared<Shot>();
    // The numbering runs across all pools that share this handler, so a second pool continues
    // where the first stopped.
    s->serial = ++made;
    log.push_back("create " + ToString(source) + " " + std::to_string(s->serial));
    return s;
  }
  void DestroyItem(const ShotPtr& i) override { log.push_back("destroy " + std::to_string(i->serial)); }
  bool IsExpired(const ShotPtr& i) override { return i->expired; }
  void OnPoolDestroy() override { log.push_back("pool destroyed"); }
  void OnCreateItem(const ShotPtr& i, const std::any&) override { log.push_back("created " + std::to_string(i->serial)); }
  void OnDestroyItem(const ShotPtr& i) override { log.push_back("destroyed " + std::to_string(i->serial)); }
  void OnAllocItem(const ShotPtr& i, const std::any& data) override {
    std::string line = "alloc " + std::to_string(i->serial);
    // The data must hold a std::string, or the cast throws. Calls without data log just the
    // number.
    if (data.has_value()) line.append(1, ' ').append(std::any_cast<std::string>(data));
    log.push_back(line);
  }
  void OnFreeItem(const ShotPtr& i) override { log.push_back("free " + std::to_string(i->serial)); }

  int made = 0;
  int failAfter = -1;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class GObjectPoolTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The base sets up the engine first; logging is enabled after that.
    EngineTest::SetUp();
    EnableLog();
  }
  // Pools get only a pointer to the handler. As a fixture member it outlives the pools, which are
  // locals of the test bodies.
  ShotHandler handler;
};

TEST_F(GObjectPoolTest, HandsOutTheOldestFreeItemAndMakesOneMoreOnlyWhenEmpty) {
  GObjectPool<eShot, ShotPtr> pool;
  ASSERT_TRUE(pool.Create(eShot::Arrow, &handler));
  // Without a count, Create makes two items up front, and the created hook follows each one at
  // once.
  EXPECT_EQ(handler.log, (Log{"create Arrow 1", "created 1", "create Arrow 2", "created 2"}));

  ShotPtr a = pool.AllocItem(std::string("x"));
  ShotPtr b = pool.AllocItem();
  EXPECT_EQ(a->serial, 1);
  EXPECT_EQ(b->serial, 2);
  // Returned items join the back of the queue. Shot 2 goes back before shot 1, so it is also
  // handed out first.
  EXPECT_TRUE(pool.FreeItem(b));
  EXPECT_TRUE(pool.FreeItem(a));
  EXPECT_EQ(pool.AllocItem()->serial, 2);
  EXPECT_EQ(pool.AllocItem()->serial, 1);
  handler.log.clear();
  // Both shots are out, so this call makes one more, number 3, and hands it out directly.
  ShotPtr c = pool.AllocItem();
  EXPECT_EQ(c->serial, 3);
  EXPECT_EQ(handler.log, (Log{"create Arrow 3", "created 3", "alloc 3"}));
  EXPECT_EQ(pool.GetUseItemCount(), 3);
  EXPECT_TRUE(pool.ContainItem(c));
}

TEST_F(GObjectPoolTest, FreeingTwiceOrAForeignItemChangesNothing) {
  GObjectPool<eShot, ShotPtr> pool;
  pool.Create(eShot::Arrow, &handler, 1);
  ShotPtr a = pool.AllocItem();
  handler.log.clear();
  EXPECT_TRUE(pool.FreeItem(a));
  // The shot is no longer in use, so a second return is refused and its free hook does not run
  // again. A foreign shot and null are refused the same way.
  EXPECT_FALSE(pool.FreeItem(a));
  EXPECT_FALSE(pool.FreeItem(std::make_shared<Shot>()));
  EXPECT_FALSE(pool.FreeItem(nullptr));
  EXPECT_EQ(handler.log, (Log{"free 1"}));
}

TEST_F(GObjectPoolTest, DestroyTearsDownFreeItemsFirstThenUsedOnesThenTellsTheHandlerOnce) {
  GObjectPool<eShot, ShotPtr> pool;
  pool.Create(eShot::Arrow, &handler, 2);
  // The result is dropped on purpose: the pool still holds shot 1 as in use, while shot 2 stays
  // free.
  pool.AllocItem();
  handler.log.clear();
  pool.Destroy();
  EXPECT_EQ(handler.log, (Log{"destroy 2", "destroyed 2", "destroy 1", "destroyed 1", "pool destroyed"}));
  EXPECT_EQ(pool.GetUseItemCount(), 0);
  EXPECT_TRUE(pool.GetUnuseItems().empty());

  // Without a handler items are default-made and simply dropped.
  GObjectPool<int, ShotPtr> plain;
  ASSERT_TRUE(plain.Create(5, nullptr, 3));
  EXPECT_EQ(plain.GetUnuseItemCount(), 3);
  ShotPtr s = plain.AllocItem();
  ASSERT_NE(s, nullptr);
  plain.Destroy();
  EXPECT_EQ(plain.GetUseItemCount() + plain.GetUnuseItemCount(), 0);
  // Items that cannot be default-made fail instead.
  GObjectPool<int, engine::GameObject*> raw;
  // A raw pointer cannot be default-made into an object, so without a handler Create fails and a
  // later request gives null.
  EXPECT_FALSE(raw.Create(1, nullptr, 1));
  EXPECT_EQ(raw.AllocItem(), nullptr);
}

TEST_F(GObjectPoolTest, UpdateReturnsExpiredItemsInUse) {
  GObjectPool<eShot, ShotPtr> pool;
  // Starting with zero items, the three requests below make shots 1, 2 and 3 on demand.
  pool.Create(eShot::Arrow, &handler, 0);
  ShotPtr a = pool.AllocItem(), b = pool.AllocItem(), c = pool.AllocItem();
  a->expired = c->expired = true;
  handler.log.clear();
  // Items leave the in-use set while it is being gone through. Shots 1 and 3 go back and 2 stays,
  // so neither removal may skip or disturb the rest.
  pool.Update();
  EXPECT_EQ(handler.log, (Log{"free 1", "free 3"}));
  EXPECT_EQ(pool.GetUseItemCount(), 1);
}

TEST_F(GObjectPoolTest, GroupMakesAPoolPerKeyOnDemandAndKeepsActivePoolsWhileItemsAreOut) {
  GObjectPoolGroup<eShot, ShotPtr> group;
  group.Create(&handler);
  auto* arrows = group.PreCreate(eShot::Arrow, 2);
  handler.log.clear();
  // The key already has a pool, so the same one comes back and the larger count is ignored.
  EXPECT_EQ(group.PreCreate(eShot::Arrow, 5), arrows);
  EXPECT_TRUE(handler.log.empty());  // no new items

  ShotPtr fire = group.AllocItem(eShot::Fireball);
  // A pool made on demand starts with a single item, which goes straight out and leaves none free.
  // Its number is 3 because the two arrows took 1 and 2.
  EXPECT_EQ(handler.log, (Log{"create Fireball 3", "created 3", "alloc 3"}));
  EXPECT_EQ(group.GetPool(eShot::Fireball)->GetUnuseItemCount(), 0);
  ShotPtr arrow = group.AllocItem(eShot::Arrow);
  EXPECT_EQ(group.GetActivePools().size(), 2u);
  EXPECT_EQ(group.GetLifeTimeInfo(eShot::Arrow)->m_UseCount, 1);

  // Three frames of one second move the clock to 3.0, the last-use time expected after the return
  // below.
  Step(3, 1.0f);
  EXPECT_TRUE(group.FreeItem(fire));
  // Returning its last item takes the fireball pool off the active list, though the group still
  // keeps it under its key.
  EXPECT_EQ(group.GetActivePools(), (std::vector<GObjectPool<eShot, ShotPtr>*>{arrows}));
  EXPECT_FLOAT_EQ(group.GetLifeTimeInfo(eShot::Fireball)->LastUseTime, 3.0f);
  EXPECT_EQ(group.GetPool(eShot::Fireball)->GetUnuseItemCount(), 1);  // the pool stays
  EXPECT_FALSE(group.FreeItem(fire));
  EXPECT_FALSE(group.FreeItem(nullptr));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Free Item Is null"));

  // Only after SetUpdateRequire(true) do expired items go back.
  arrow->expired = true;
  group.Update();
  EXPECT_EQ(arrows->GetUseItemCount(), 1);
  group.SetUpdateRequire(true);
  group.Update();
  EXPECT_EQ(arrows->GetUseItemCount(), 0);

  m_console->Clear();
  // Unlike PreCreate, asking outright for a new pool under a taken key gives null and logs a
  // message.
  EXPECT_EQ(group.CreateNewPool(eShot::Arrow, 1, {}, false), nullptr);
  EXPECT_TRUE(m_console->Contains("same key arleady exists.! Arrow"));
}

TEST_F(GObjectPoolTest, GroupDestroysAPoolThatCannotMakeItsItemsWithTheItemsItMade) {
  GObjectPoolGroup<eShot, ShotPtr> group;
  group.Create(&handler);
  handler.failAfter = 1;
  // Two arrows are wanted but only one can be made. The half-filled pool is torn down, including
  // the shot it did make, and the group keeps no entry for the key.
  EXPECT_EQ(group.PreCreate(eShot::Arrow, 2), nullptr);
  EXPECT_TRUE(m_console->Contains("newPool fail. Arrow"));
  EXPECT_EQ(handler.log, (Log{"create Arrow 1", "created 1", "destroy 1", "destroyed 1", "pool destroyed"}));
  EXPECT_EQ(group.GetPoolCount(), 0u);

  // The handler still refuses, so even the first item of an on-demand pool fails and the request
  // gives null.
  EXPECT_EQ(group.AllocItem(eShot::Fireball), nullptr);
  EXPECT_TRUE(m_console->Contains("CreateNewPool fail. Fireball"));
}

TEST_F(GObjectPoolTest, GroupDestroysPoolsByKeyOrByTheirLastItemInUse) {
  GObjectPoolGroup<eShot, ShotPtr> group;
  group.Create(&handler);
  ShotPtr a = group.AllocItem(eShot::Arrow);
  ShotPtr b = group.AllocItem(eShot::Arrow);
  // Turned on so that the Update further down really goes through the pools.
  group.SetUpdateRequire(true);

  handler.log.clear();
  group.DestroyPoolItemByData(a);  // b is still out: only returned
  EXPECT_EQ(handler.log, (Log{"free 1"}));
  EXPECT_NE(group.GetPool(eShot::Arrow), nullptr);
  group.DestroyPoolItemByData(b);
  EXPECT_EQ(group.GetPool(eShot::Arrow), nullptr);
  EXPECT_TRUE(group.GetActivePools().empty());
  // A destroyed pool still listed for updates would be touched here.
  group.Update();  // nothing left behind to update
  group.DestroyPoolItemByData(b);  // in no pool: nothing

  group.AllocItem(eShot::Fireball);
  // By key the pool goes even though its fireball is still out; by item it goes only once nothing
  // else is in use.
  group.DestroyPoolItemByKey(eShot::Fireball);
  EXPECT_EQ(group.GetPoolCount(), 0u);
  group.DestroyPoolItemByKey(eShot::Fireball);
  EXPECT_TRUE(m_console->Contains("DestroyPoolItemByKey not find!! Fireball"));

  // Destroy keeps the handler: pools come back on demand.
  group.AllocItem(eShot::Arrow);
  group.Destroy();
  EXPECT_EQ(group.GetPoolCount(), 0u);
  EXPECT_NE(group.AllocItem(eShot::Arrow), nullptr);
}

TEST_F(GObjectPoolTest, GroupAllItemFreeReturnsEverythingAndSettlesTheUseCounts) {
  GObjectPoolGroup<eShot, ShotPtr> group;
  group.Create(&handler);
  group.AllocItem(eShot::Arrow);
  group.AllocItem(eShot::Arrow);
  group.AllocItem(eShot::Fireball);
  group.AllItemFree();
  EXPECT_TRUE(group.GetActivePools().empty());
  EXPECT_EQ(group.GetPool(eShot::Arrow)->GetUseItemCount(), 0);
  // Two requests counted 2 and freeing everything takes off one per key, so arrows end at 1
  // although none is out. Fireballs go from 1 to 0.
  EXPECT_EQ(group.GetLifeTimeInfo(eShot::Arrow)->m_UseCount, 1);  // one settle per key
  EXPECT_EQ(group.GetLifeTimeInfo(eShot::Fireball)->m_UseCount, 0);
  EXPECT_TRUE(group.GetAutoDestroyTimer().IsStart());
}

TEST_F(GObjectPoolTest, SimplePoolHandsOutOldestFirstAndWithoutHandlerKeepsItsItemsOnDestroy) {
  struct Handler : GSimplePoolEvent<ShotPtr> {
    ShotPtr CreateItem(const std::any&) override {
      auto s = std::make_shared<Shot>();
      s->serial = ++made;
      return s;
    }
    void DestroyItem(const ShotPtr& i) override { destroyed.push_back(i->serial); }
    void OnAllocItem(const ShotPtr&, const std::any&) override { ++allocs; }
    void OnFreeItem(const ShotPtr&) override { ++frees; }
    int made = 0, allocs = 0, frees = 0;
    std::vector<int> destroyed;
  } h;
  // Declared after the handler, so it is destroyed before it and its pointer stays valid.
  GSimplePool<ShotPtr> pool;
  EXPECT_TRUE(pool.Create(&h));
  ShotPtr a = pool.AllocItem(), b = pool.AllocItem();
  pool.FreeItem(b);
  pool.FreeItem(a);
  // The refused return does not reach the free hook, so it adds nothing to the count checked
  // below.
  EXPECT_FALSE(pool.FreeItem(a));
  EXPECT_EQ(pool.AllocItem()->serial, 2);
  pool.AllItemFree();
  EXPECT_EQ(h.allocs, 3);
  // Three returns: b, a, and then b again through AllItemFree, since b was handed out a second
  // time.
  EXPECT_EQ(h.frees, 3);
  pool.AllocItem();
  pool.Destroy();
  // The queue held 1 then 2, and the last request took 1. Destroy handles the free shot 2 first,
  // then shot 1, which is in use.
  EXPECT_EQ(h.destroyed, (std::vector<int>{2, 1}));

  GSimplePool<ShotPtr> plain;
  // Works without Create or a handler. Destroy then leaves the item counted as in use, whereas the
  // keyed pool above drops to zero.
  plain.AllocItem();
  plain.Destroy();
  EXPECT_EQ(plain.GetUseItemCount(), 1);
}

TEST_F(GObjectPoolTest, UseCountCheckerCountsDistinctKeysInUse) {
  GUseCountChecker<std::string> uses;
  EXPECT_EQ(uses.Use("a"), 1);
  // Using the same key again returns 1, because the result is the number of distinct keys and not
  // of uses.
  EXPECT_EQ(uses.Use("a"), 1);
  EXPECT_EQ(uses.Use("b"), 2);
  // "a" was used twice, so one release still leaves it in use next to "b". Only the second brings
  // the result down to 1.
  EXPECT_EQ(uses.Unuse("a"), 2);
  EXPECT_EQ(uses.Unuse("a"), 1);
  EXPECT_EQ(uses.Unuse("b"), 0);
  EXPECT_TRUE(uses.IsEmpty());
  // An unknown key changes nothing: the current count comes back and a warning names the key.
  EXPECT_EQ(uses.Unuse("c"), 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "find key fail. c"));
}

// A component pool whose items are markers made on new scene objects.
struct Marker : engine::Behaviour {
  bool expired = false;
};
class MarkerPool : public GComponentBasePool<int, Marker> {
 public:
  Item CreateItem(const int& source, const std::any&) override {
    auto* go = engine::GameObject::Create("marker" + std::to_string(source));
    // The pool receives a plain pointer; the marker belongs to its scene object and goes when that
    // object is destroyed.
    return go->AddComponent<Marker>();
  }
  // A null item counts as not expired, which also guards the member access.
  bool IsExpired(const Item& item) override { return item && item->expired; }
};

TEST_F(GObjectPoolTest, ComponentPoolActivatesHandedOutItemsAndParksReturnedOnesUnderItself) {
  auto* poolObject = engine::GameObject::Create("pool");
  auto* pool = poolObject->AddComponent<MarkerPool>();
  // Needed for the expiry step below: without it the per-frame update leaves expired items out.
  pool->SetUpdateRequire(true);
  Marker* m = pool->AllocItem(7);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->gameObject()->activeSelf());
  EXPECT_TRUE(pool->FreeItem(m));
  EXPECT_FALSE(m->gameObject()->activeSelf());
  EXPECT_EQ(m->transform()->parent(), poolObject->transform());
  // The parked marker is reused for the same key and no second one is made.
  EXPECT_EQ(pool->AllocItem(7), m);

  // Expired items return in the pool's per-frame update.
  m->expired = true;
  Step();
  EXPECT_FALSE(m->gameObject()->activeSelf());

  Marker* gone = pool->AllocItem(7);
  engine::Object::Destroy(gone->gameObject());
  // A marker whose object has been destroyed is refused just like null, so it cannot be handed out
  // again.
  EXPECT_FALSE(pool->FreeItem(gone));
  EXPECT_FALSE(pool->FreeItem(nullptr));
}

// A component pool that is also a singleton, not kept across scene loads.
class SceneMarkerPool : public GSingletoneByComponentBasePool<SceneMarkerPool, int, Marker> {
  // The final false is what makes this pool one that is not kept across scene loads.
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", false)

 public:
  Item CreateItem(const int&, const std::any&) override {
    return engine::GameObject::Create("marker")->AddComponent<Marker>();
  }
};

TEST_F(GObjectPoolTest, SingletonComponentPoolIsReachedThroughGetAndUnregistersWhenNotKept) {
  // No pool was placed in the scene: the first Get creates it, and later calls return the same
  // one.
  SceneMarkerPool* pool = SceneMarkerPool::Get();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(SceneMarkerPool::Get(), pool);
  EXPECT_NE(pool->AllocItem(1), nullptr);
  EXPECT_TRUE(GSingletoneMgr::Get()->Contains(pool));
  // Unlike the plain pointer, this reference can be tested after the object is gone, which the
  // check after the frame step needs.
  engine::Ref<SceneMarkerPool> first(pool);
  pool->DestroyInstance();
  // The singleton counts as gone right after DestroyInstance, before any frame has run.
  EXPECT_FALSE(SceneMarkerPool::IsSafe());
  Step();
  EXPECT_FALSE(first);
  EXPECT_NE(SceneMarkerPool::Get(), nullptr);  // a new one
}

}  // namespace
