/*
 * Checks the life of pooled interface objects: a request by path hands out a returned instance or
 * makes one from the template, and a return resets it and parks it under the pool. The pool's own
 * records, the free list, the count and the ids of instances handed out, are compared with what
 * the test did. A log of OnAlloc and OnFree messages shows their order. The last two tests cover a
 * controller that fills its slots from the pool and a group that shows one object at a time.
 */
#include "ui/framework/GUIPoolMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Messages.h"
#include "engine/TemplateFields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "support/UITest.h"
#include "ui/framework/GUIWidgetGrayScale.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

using engine::GameObject;

namespace {

// Components made from templates write here without knowing the fixture, which empties the list
// before each test.
std::vector<std::string> g_events;

// Writes the pool's messages as "Name.OnAlloc" / "Name.OnFree".
class PoolEvents : public engine::Behaviour {
 public:
  // The name is read when the message arrives, so an instance renamed after it was handed out
  // reports its new name.
  void OnAlloc() { g_events.push_back(gameObject()->GetName() + ".OnAlloc"); }
  void OnFree() { g_events.push_back(gameObject()->GetName() + ".OnFree"); }
};

// The value tells what happened last: an item's number after an update with data, -1 after an
// update without, 0 after Clear.
class TestPortrait : public GUIPrefab_Base {
 public:
  void UpdateData(const ObjectArray& data) override {
    shown = data.empty() ? -1 : std::any_cast<int>(data[0]);
  }
  void Clear() override { shown = 0; }
  int shown = 0;
};

class GUIPoolMgrTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Messages reach the handlers by these names, so the types are registered before a test asks
    // the pool for an instance.
    engine::RegisterComponent<PoolEvents>("PoolEvents")
        .Method("OnAlloc", &PoolEvents::OnAlloc)
        .Method("OnFree", &PoolEvents::OnFree);
    // The controller holds its instances as GUIPrefab_Base, so the portrait is registered under
    // that base.
    engine::RegisterComponent<TestPortrait>("TestPortrait").Base("GUIPrefab_Base");
    g_events.clear();
    pool = GUIPoolMgr::Get();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pool
    // without checking it.
    ASSERT_NE(pool, nullptr);
    parent = GameObject::Create("Parent");
  }
  GUIPoolMgr* pool = nullptr;
  GameObject* parent = nullptr;
};

TEST_F(GUIPoolMgrTest, AMissingTemplateIsWarnedAndTriedAgainOnTheNextRequest) {
  EXPECT_EQ(pool->FindInPool("UI/Nowhere", parent), nullptr);
  EXPECT_TRUE(m_console->Contains("[ Pool Create Failed : Critical Error ]File Not Found => [UI/Nowhere]"));
  // A failed load leaves no entry behind. That is why the same path works as soon as the template
  // file exists.
  EXPECT_EQ(pool->FindPoolInfo("UI/Nowhere"), nullptr);
  Put("UI/Nowhere.prefab", R"({"root": {"name": "Nowhere"}})");
  EXPECT_NE(pool->FindInPool("UI/Nowhere", parent), nullptr);
}

TEST_F(GUIPoolMgrTest, AReturnedInstanceComesBackResetAndActiveAfterOnFreeAndOnAlloc) {
  GameObject* slot = pool->FindInPool("UI/Test_Slot", parent);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->transform()->parent(), parent->transform());
  // Position and scale are changed so that the reset on reuse can be seen below.
  slot->transform()->SetLocalPosition({7, 8, 9});
  slot->transform()->SetLocalScale({3, 3, 3});
  // With false the instance is kept for reuse; true would destroy it along with the free list.
  pool->FreeUI(slot, false);
  EXPECT_FALSE(slot->activeSelf());
  EXPECT_EQ(slot->transform()->parent(), pool->transform());
  EXPECT_EQ(pool->FindPoolInfo("UI/Test_Slot")->listObjs.size(), 1u);

  GameObject* again = pool->FindInPool("UI/Test_Slot", parent);
  EXPECT_EQ(again, slot);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform()->localPosition(), engine::Vector3::zero());
  EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
  EXPECT_EQ(g_events, (std::vector<std::string>{"Test_Slot.OnAlloc", "Test_Slot.OnFree", "Test_Slot.OnAlloc"}));
}

// A row handed to a window's list is drawn by the window's camera: the
// instance and its children take the parent's layer, new or reused.
TEST_F(GUIPoolMgrTest, AnInstanceTakesItsParentsLayer) {
  Put("UI/Layered_Slot.prefab", R"({"root": {"name": "Layered_Slot", "children": [{"name": "Button"}]}})");
  parent->SetLayer(5);
  GameObject* slot = pool->FindInPool("UI/Layered_Slot", parent);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->layer(), 5);
  // The layer has to reach the children as well, not just the root of the instance.
  EXPECT_EQ(slot->transform()->GetChild(0)->gameObject()->layer(), 5);
  pool->FreeUI(slot, false);
  GameObject* other = GameObject::Create("Other");
  other->SetLayer(9);
  GameObject* again = pool->FindInPool("UI/Layered_Slot", other);
  ASSERT_EQ(again, slot);
  // The reused instance still had layer 5 from its first parent, so 9 shows that the layer is set
  // again on each request here.
  EXPECT_EQ(again->transform()->GetChild(0)->gameObject()->layer(), 9);
}

TEST_F(GUIPoolMgrTest, FreeListsHandOutTheOldestReturnedInstanceFirst) {
  GameObject* a = pool->FindInPool("UI/Test_Slot", parent);
  GameObject* b = pool->FindInPool("UI/Test_Slot", parent);
  pool->FreeUI(b, false);
  pool->FreeUI(a, false);
  // `a` was made first but `b` was returned first, so the order of return decides. A stack would
  // hand out `a` here.
  EXPECT_EQ(pool->FindInPool("UI/Test_Slot", parent), b);
  EXPECT_EQ(pool->FindInPool("UI/Test_Slot", parent), a);
}

TEST_F(GUIPoolMgrTest, NestedInstancesGoBackToTheirOwnListsOwnFirstThenDepthFirstAndOnlyOnce) {
  GameObject* row = pool->FindInPool("UI/Test_Row", parent);
  GameObject* slot1 = pool->FindInPool("UI/Test_Slot", row);
  GameObject* slot2 = pool->FindInPool("UI/Test_Slot", row);
  // Instances of one template share a name, so they are renamed to tell them apart in the log. The
  // pool still puts them on the "UI/Test_Slot" list, so it does not go by the object's name.
  slot1->SetName("Slot1");
  slot2->SetName("Slot2");
  g_events.clear();
  pool->FreeUI(row, false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"Test_Row.OnFree", "Slot1.OnFree", "Slot2.OnFree"}));
  EXPECT_EQ(pool->FindPoolInfo("UI/Test_Row")->listObjs.size(), 1u);
  EXPECT_EQ(pool->FindPoolInfo("UI/Test_Slot")->listObjs.size(), 2u);
  EXPECT_EQ(slot1->transform()->parent(), pool->transform());  // detached from the row

  g_events.clear();
  // A second return must change nothing. A second entry in the free list would hand the same
  // object to two users.
  pool->FreeUI(row, false);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(pool->FindPoolInfo("UI/Test_Row")->listObjs.size(), 1u);
}

TEST_F(GUIPoolMgrTest, AReturnedInstanceLosesItsWidgetOverrides) {
  GameObject* slot = pool->FindInPool("UI/Test_Slot", parent);
  auto* sprite = slot->GetComponent<engine::Sprite>();
  // Turns the grayscale override on, so that the return has something to undo.
  GUIWidgetGrayScale::Apply(parent, slot, true, true, 50);
  EXPECT_TRUE(sprite->grayscale());
  pool->FreeUI(slot, false);
  EXPECT_FALSE(sprite->grayscale());
  // Empties the log so that the message found below can come from Restore alone.
  m_console->Clear();
  GUIWidgetGrayScale::Restore(parent, slot);  // the pool forgot it
  EXPECT_TRUE(m_console->Contains("State Not Found"));
  EXPECT_FALSE(sprite->grayscale());
}

TEST_F(GUIPoolMgrTest, AClearingReturnDestroysTheInstanceAndTheFreeListButKeepsTheTemplate) {
  GameObject* a = pool->FindInPool("UI/Test_Slot", parent);
  GameObject* b = pool->FindInPool("UI/Test_Slot", parent);
  GameObject* c = pool->FindInPool("UI/Test_Slot", parent);
  pool->FreeUI(b, false);
  // These references turn false once their object is destroyed, while the raw pointers would
  // dangle.
  engine::Ref<GameObject> ra(a), rb(b), rc(c);
  pool->FreeUI(a, true);
  Step();
  // Both go: `a` because it was returned with clearing, `b` because it was waiting in the free
  // list.
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  const auto* info = pool->FindPoolInfo("UI/Test_Slot");
  ASSERT_NE(info, nullptr);
  // The template survives a clearing, so the path can be served again without a new load.
  EXPECT_NE(info->Original, nullptr);
  EXPECT_TRUE(info->listObjs.empty());
  // `c` was handed out before the clearing: it stays known and goes back to the
  // free list, to be handed out again.
  pool->FreeUI(c, false);
  Step();
  EXPECT_TRUE(rc);
  EXPECT_EQ(info->listObjs.size(), 1u);
  EXPECT_EQ(pool->FindInPool("UI/Test_Slot", parent), c);
}

TEST_F(GUIPoolMgrTest, TheCountFollowsTheInstancesHandedOutThroughReleasesClearingsAndDestruction) {
  GameObject* a = pool->FindInPool("UI/Test_Slot", parent);
  GameObject* b = pool->FindInPool("UI/Test_Slot", parent);
  GameObject* c = pool->FindInPool("UI/Test_Slot", parent);
  // The entry is read through this pointer for the whole test. That works because the clearings
  // below empty the entry but do not remove it from the pool.
  GUIPoolMgr::PoolInfo* info = pool->m_UIpool.at("UI/Test_Slot").get();
  // This local type hides the fixture's Step() inside the test, so no frame can be run by that
  // name here.
  struct Step {
    const char* what;
    std::function<void()> act;
    int refCount;
    size_t free;
  };
  // The steps build on each other and must stay in this order. Two are out once the free list is
  // emptied, a new `b` makes three, the clearing return of `a` leaves two, and returning `b` and
  // `c` leaves none out and two free.
  const Step steps[] = {
      {"three handed out", [] {}, 3, 0},
      {"one returned", [&] { pool->FreeUI(b, false); }, 2, 1},
      {"returned again", [&] { pool->FreeUI(b, false); }, 2, 1},
      {"free ones destroyed", [&] { pool->DestoryAll(false); }, 2, 0},
      {"one handed out anew", [&] { b = pool->FindInPool("UI/Test_Slot", parent); }, 3, 0},
      {"one returned with clearing", [&] { pool->FreeUI(a, true); }, 2, 0},
      {"the others returned", [&] {
         pool->FreeUI(b, false);
         pool->FreeUI(c, false);
       }, 0, 2},
      {"free ones destroyed again", [&] { info->DestoryAll(false); }, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(info->refCount, s.refCount);
    EXPECT_EQ(info->listObjs.size(), s.free);
    // An id is held just while its instance is out, so the set is as large as the count after each
    // step.
    EXPECT_EQ(info->setInstanceID.size(), static_cast<size_t>(s.refCount));
  }
  // Nothing handed out: the template can be dropped.
  info->DestoryAll(true);
  // Called on the entry, this drops the template but leaves the entry readable. The pool's own
  // DestoryAll(true) removes the entry as well.
  EXPECT_EQ(info->Original, nullptr);
}

TEST_F(GUIPoolMgrTest, AnObjectThePoolDidNotMakeIsLeftAsItWas) {
  GameObject* loose = GameObject::Create("Loose", parent->transform());
  pool->FreeUI(loose, false);
  // A foreign object is reported and otherwise left alone: still active and under its old parent.
  EXPECT_TRUE(m_console->Contains("Loose isn't alloced by GUIPoolMgr"));
  EXPECT_TRUE(loose->activeSelf());
  EXPECT_EQ(loose->transform()->parent(), parent->transform());
  pool->FreeUI(nullptr, false);
  EXPECT_TRUE(m_console->Contains("[ UIFrmError ] FreeTarget object is null"));
}

TEST_F(GUIPoolMgrTest, DestoryAllDestroysFreeInstancesAndWithOriginalsForgetsTheTemplates) {
  GameObject* a = pool->FindInPool("UI/Test_Slot", parent);
  engine::Ref<GameObject> ra(a);
  pool->FreeUI(a, false);
  // With false the free instances go but the entry stays, so the path is still known.
  pool->DestoryAll(false);
  Step();
  EXPECT_FALSE(ra);
  EXPECT_NE(pool->FindPoolInfo("UI/Test_Slot"), nullptr);
  pool->DestoryAll(true);
  EXPECT_EQ(pool->FindPoolInfo("UI/Test_Slot"), nullptr);
}

TEST_F(GUIPoolMgrTest, APortraitListShowsAsManyItemsAsItHasSlotsAndFreesTheRest) {
  int relaid = 0;
  // Counts the layout passes, to show that one Show lays the grid out once even when it adds two
  // instances.
  parent->AddComponent<engine::Grid>()->onReposition = [&] { ++relaid; };
  GUIPrefab_Ctrl ctrl;
  ctrl.Initialize(2);
  ctrl.Initialize(5);  // once per controller
  ASSERT_EQ(ctrl.m_Datas.size(), 2u);
  const std::string path = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Npc_BigSquare);
  EXPECT_EQ(path, "UI/Face_Npc_BigSquare");

  // Three items meet two slots: items 1 and 2 are shown and the third is left out.
  ctrl.Show(std::vector<std::any>{1, 2, 3}, path, parent, false);
  ASSERT_TRUE(ctrl.m_Datas[0]->IsAllocated());
  ASSERT_TRUE(ctrl.m_Datas[1]->IsAllocated());
  EXPECT_EQ(static_cast<TestPortrait*>(ctrl.m_Datas[1]->m_InstUI.Get())->shown, 2);
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_EQ(relaid, 1);

  // Taken before the next Show, because the slot lets go of the instance then. The object itself
  // stays in the pool, so it can still be read.
  GUIPrefab_Base* second = ctrl.m_Datas[1]->m_InstUI.Get();
  ctrl.Show(std::vector<std::any>{9}, path, parent, false);
  EXPECT_TRUE(ctrl.m_Datas[0]->IsAllocated());
  EXPECT_FALSE(ctrl.m_Datas[1]->IsAllocated());
  // 0 comes from Clear; an update without data would have left -1.
  EXPECT_EQ(static_cast<TestPortrait*>(second)->shown, 0);  // cleared when freed
  EXPECT_FALSE(second->gameObject()->activeSelf());

  ctrl.Show(path, parent, false, ObjectArray{});
  EXPECT_TRUE(m_console->Contains("data is Null"));
  ctrl.Destroy();
  EXPECT_TRUE(ctrl.m_Datas.empty());
  EXPECT_FALSE(ctrl.m_IsInit);
}

TEST_F(GUIPoolMgrTest, ASwitchGroupShowsExactlyOneObjectOrNone) {
  auto* sw = parent->AddComponent<GUIObject_Switcher>();
  for (const char* n : {"A", "B", "C"}) sw->m_List.emplace_back(GameObject::Create(n, parent->transform()));
  // One digit per object in list order, so "010" means that just the second is active.
  auto active = [&] {
    std::string s;
    for (const auto& r : sw->m_List) s += r->activeSelf() ? "1" : "0";
    return s;
  };
  sw->Active(1);
  EXPECT_EQ(active(), "010");
  // An index that matches no object turns all of them off.
  sw->Active(-1);
  EXPECT_EQ(active(), "000");
  sw->Active(2);
  sw->Close();
  EXPECT_EQ(active(), "000");
}

}  // namespace
