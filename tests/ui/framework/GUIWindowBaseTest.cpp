/*
 * Tests what a window does on its own account: its sub-windows, its effect on selection and the
 * avatar's pending action, its callbacks, and the parts it loads from templates. The tests set the
 * config hooks of Win<10> to Win<13>, show the windows through the manager and step a few frames,
 * since parts have to start before the window counts as initialised. Ownership between windows is
 * walked upwards from a window to its owners, and parts are kept in load order in a list on the
 * window.
 */
#include "ui/framework/GUIWindowBase.h"

#include <gtest/gtest.h>

#include "TestWindows.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "startup/GResourceLinker.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "world/avatar/GAvatar.h"

using engine::GameObject;
using uitest::g_log;
using uitest::Win;

namespace {

class GUIWindowBaseTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    // Only these four classes are used in the tests here; their hooks are static and would
    // otherwise carry over from test to test.
    Win<10>::config = Win<11>::config = Win<12>::config = Win<13>::config = nullptr;
    g_log.clear();
  }
  // Steps a fixed three frames, enough for the windows used here to start and finish their show.
  template <class T>
  T* Shown() {
    T* w = mgr->ShowUI<T>();
    Step(3);
    return w;
  }
};

TEST_F(GUIWindowBaseTest, ClosingAWindowClosesItsSubWindowsAndDestroyingOnlyDetachesThem) {
  auto* owner = Shown<Win<10>>();
  auto* sub1 = Shown<Win<11>>();
  auto* sub2 = Shown<Win<12>>();
  owner->AddSubWindow(sub1);
  owner->AddSubWindow(sub1);  // twice: no change
  owner->AddSubWindow(sub2);
  // The repeated add left no second entry; two entries for sub1 would make this 3.
  EXPECT_EQ(owner->SubWindowList().size(), 2u);
  // Closing passes on to the sub-windows and releases them as well, so they have no owner
  // afterwards.
  mgr->CloseUI(owner, false);
  EXPECT_TRUE(mgr->IsClosed(sub1));
  EXPECT_TRUE(mgr->IsClosed(sub2));
  EXPECT_EQ(sub1->owner(), nullptr);

  // Destroying a closed owner only detaches its sub-windows.
  mgr->ShowUI(sub1);
  owner->AddSubWindow(sub1);
  mgr->CloseUI(owner, true);
  EXPECT_FALSE(mgr->IsClosed(sub1));
  EXPECT_EQ(sub1->owner(), nullptr);
}

TEST_F(GUIWindowBaseTest, ASubWindowMovesToItsNewOwnerAndLinkedWindowsShareAnOwnerChain) {
  auto* a = Shown<Win<10>>();
  auto* b = Shown<Win<11>>();
  auto* c = Shown<Win<12>>();
  auto* d = Shown<Win<13>>();
  a->AddSubWindow(c);
  // A window has one owner at most, so adding it elsewhere also takes it out of the old owner's
  // list.
  b->AddSubWindow(c);  // moves
  EXPECT_TRUE(a->SubWindowList().empty());
  EXPECT_EQ(c->owner(), b);
  c->AddSubWindow(d);
  struct Case {
    GUIWindowBase *x, *y;
    bool linked;
  };
  // The chains are now d to c to b, with a on its own. So d and b are linked through c, a and c
  // are not linked, a window is linked with itself, and null is linked with nothing.
  const Case cases[] = {{b, c, true}, {d, b, true}, {c, d, true}, {a, c, false}, {a, a, true}, {d, nullptr, false}};
  for (const auto& k : cases) EXPECT_EQ(k.x->IsLinkedWindow(k.y), k.linked);
  // An object inside a window counts as belonging to that window, so its link is judged by d's
  // chain of owners.
  auto* part = GameObject::Create("Inside", d->transform());
  EXPECT_TRUE(mgr->IsLinkedObject(part, b->gameObject()));
  EXPECT_FALSE(mgr->IsLinkedObject(part, a->gameObject()));
  EXPECT_TRUE(mgr->IsLinkedObject(part, part));
}

TEST_F(GUIWindowBaseTest, ModalWindowsDropTheAvatarsArrivalActionButTheTouchBlockerDoesNot) {
  // The world content and the master data have to be in place before the avatar is made.
  testsupport::SetUpWorldContent();
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
  auto data = std::make_shared<GPlayerData>();
  data->Job = 1;
  GAvatar* avatar = testsupport::MakeAvatar(data, 77);
  ASSERT_NE(avatar, nullptr);
  // A pending move-to whose callback runs when the avatar stops at its point.
  int arrived = 0;
  const engine::Vector3 there(30, 0, 0);
  // Called anew for each half of the test, because the modal window discards the pending action
  // for good.
  auto moveTo = [&] { avatar->GetArrivalCtrl().SetArrived(there, [&] { ++arrived; }); };
  moveTo();
  Win<10>::config = [](GUIWindowBase& w) { w.m_bModal = true; };
  Shown<Win<10>>();
  avatar->GetArrivalCtrl().OnArrived(there);
  EXPECT_EQ(arrived, 0);  // dropped by the modal window
  moveTo();
  // The blocker is a window too, shown on the topmost layer without a black panel. It must block
  // touches and yet leave the arrival action alone.
  mgr->BlockTouchEvent(true);
  Step(3);
  auto* blocker = mgr->GetUI<GUIBlockTouchEventWindow>();
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->IsVisible());
  avatar->GetArrivalCtrl().OnArrived(there);
  // The action set by the second moveTo has run, so the blocker did not drop it as the modal
  // window did.
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(blocker->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_FALSE(blocker->HaveBlackPanel());
  EXPECT_NE(blocker->gameObject()->transform()->Find("ChildWidget"), nullptr);
}

TEST_F(GUIWindowBaseTest, AShownWindowIsSelectedAndClosingClearsTheSelection) {
  auto* w = Shown<Win<10>>();
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), w->gameObject());
  // The selection must not keep pointing at a window that is no longer shown, or keys without an
  // object would still go to it.
  mgr->CloseUI(w, false);
  EXPECT_EQ(engine::InterfaceCamera::selectedObject(), nullptr);
}

TEST_F(GUIWindowBaseTest, DoActionWaitsUntilTheWindowIsInitialised) {
  auto* w = mgr->ShowUI<Win<10>>();
  int calls = 0;
  // Requested while the window is still starting, so the function is stored together with its
  // parameters and runs once the window is ready.
  w->DoAction([&](GUIWindowBase* wnd, const ObjectArray& p) {
    EXPECT_EQ(wnd, w);
    EXPECT_EQ(uitest::ParamText(p), "4");
    ++calls;
  }, ObjectArray{4});
  EXPECT_EQ(calls, 0);
  Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(GUIWindowBaseTest, AFadeCallbackRunsOnceAtTheNextShow) {
  auto* w = Shown<Win<10>>();
  int calls = 0;
  w->AddFadeCallBack([&] { ++calls; });
  mgr->ShowUI(w);
  // The second show finds no callback left, because the first one used it up.
  mgr->ShowUI(w);
  EXPECT_EQ(calls, 1);
}

TEST_F(GUIWindowBaseTest, ShowingPreparesTheGlyphsOfDynamicLabelsAtFourTimesTheirSize) {
  // Loaded but not shown, so the labels can be added before the first show prepares the glyphs.
  auto* w = mgr->LoadUI<Win<10>>();
  auto label = [&](const char* name, bool dynamic) {
    GameObject* go = GameObject::Create(name, w->ContentRoot()->transform());
    auto* l = go->AddComponent<engine::Label>();
    l->SetDynamic(dynamic);
    l->SetFontSize(20);
    l->SetText("상점");
    go->SetActive(false);  // inactive ones too
    return l;
  };
  auto* dynamic = label("Dynamic", true);
  auto* bitmap = label("Bitmap", false);
  mgr->ShowUI(w);
  Step(3);
  // Font size 20 times 4 gives 80. The bitmap label has no dynamic glyphs to prepare and stays at
  // 0.
  EXPECT_EQ(dynamic->preparedGlyphSize(), 80);
  EXPECT_EQ(bitmap->preparedGlyphSize(), 0);
}

// -- parts

TEST_F(GUIWindowBaseTest, PartsAreFiledInLoadOrderAndFoundByExactClassOrByAPieceOfTheirName) {
  // A subclass that no template uses. Looking it up must give null, as the TestPart objects in the
  // list are not of exactly this class.
  class Sub : public uitest::TestPart {};
  Win<10>::config = [](GUIWindowBase& w) { w.m_listPrefabPath = {"UI/Test_Content", "UI/Missing"}; };
  auto* w = Shown<Win<10>>();
  // Both parts come from Test_Content: its root and the Button inside it, in that order. The
  // missing template adds no empty entry.
  ASSERT_EQ(w->m_listChild.size(), 2u);  // the missing template is skipped
  EXPECT_EQ(w->m_listChild[0]->owner(), w);
  EXPECT_EQ(w->GetChildWnd<uitest::TestPart>(), w->m_listChild[0].Get());
  EXPECT_EQ(w->GetChildWnd<Sub>(), nullptr);
  EXPECT_EQ(w->GetChildWndByName("ont"), w->m_listChild[0].Get());  // "Test_Content"
  EXPECT_EQ(w->GetChildWndByName("Button"), w->m_listChild[1].Get());
  EXPECT_EQ(w->FindGameObjectInChildrenByName("Plain")->GetName(), "Plain");
  EXPECT_EQ(w->FindGameObjectInChildrenByName("Nothing"), nullptr);
  // A failed search returns null and also reports the window and the name it looked for; the
  // component search adds the component's class.
  EXPECT_TRUE(m_console->Contains("[UIFrmError] GameObject Not Found - [uitest::Win<10>.Nothing]"));
  EXPECT_EQ(w->FindComponentInChildrenByName<GResourceLinker>("Plain"), nullptr);
  EXPECT_TRUE(m_console->Contains("[UIFrmError] Component Not Found - [uitest::Win<10>.Plain.GResourceLinker]"));
}

// An active part is initialised when it has started. An inactive one cannot start, so for it only
// the children count.
TEST_F(GUIWindowBaseTest, APartCountsAsInitialisedWhenInactiveOnceItsChildrenAre) {
  auto* go = GameObject::Create("Part");
  auto* part = go->AddComponent<uitest::TestPart>();
  EXPECT_TRUE(part->IsChildInit());
  EXPECT_FALSE(part->IsInit());  // active, not started
  part->Show();                  // not started: nothing
  EXPECT_TRUE(g_log.empty());
  auto* childGo = GameObject::Create("Child");
  auto* child = childGo->AddComponent<uitest::TestPart>();
  // Filed by hand, so the part now depends on a child that has not started yet.
  part->m_listChild.emplace_back(child);
  go->SetActive(false);
  EXPECT_FALSE(part->IsInit());  // its child has not started
  // Starts the child only, because the part's object is inactive. The part then counts as
  // initialised while its own m_bInit stays false.
  Step();
  EXPECT_TRUE(child->m_bInit);
  EXPECT_TRUE(part->IsInit());
  EXPECT_FALSE(part->m_bInit);
}

TEST_F(GUIWindowBaseTest, TheFirstResourceLinkerOfANameWinsAndAMissingOneIsReported) {
  enum class eShopResID { Title };
  auto* go = GameObject::Create("Part");
  // Kept inactive while it is built, so that the part files the linkers only after both have their
  // enum names.
  go->SetActive(false);
  auto* first = GameObject::Create("A", go->transform())->AddComponent<GResourceLinker>();
  auto* second = GameObject::Create("B", go->transform())->AddComponent<GResourceLinker>();
  first->SetEnumName("eShopResID");
  second->SetEnumName("eShopResID");
  auto* part = go->AddComponent<uitest::TestPart>();
  go->SetActive(true);  // wakes: the linkers are filed
  // The linker is found through the name of the enum type. Both carry the same name, and the one
  // filed first is kept.
  EXPECT_EQ(part->GetResouceLinker<eShopResID>(), first);
  EXPECT_EQ(part->GetResouceLinker("eWorldMapResID"), nullptr);
  EXPECT_TRUE(m_console->Contains("eWorldMapResID가 존재하지 않습니다."));
  EXPECT_FALSE(part->NotifyMsgDispense(go, static_cast<eNOTIFY_MSG>(14), {}));
}

TEST_F(GUIWindowBaseTest, APartTakenAgainAfterADestroyIsCreatedAnew) {
  Win<10>::config = [](GUIWindowBase& w) { w.m_listPrefabPath = {"UI/Test_Content"}; };
  auto* w = Shown<Win<10>>();
  auto* part = static_cast<uitest::TestPart*>(w->m_listChild[0].Get());
  // Watches the content object itself, to show that it does not stay behind for another window to
  // take.
  engine::Ref<GameObject> content(part->gameObject());
  mgr->CloseUI(w, true);
  // The part is marked within the close, before the step in which its object goes.
  EXPECT_TRUE(part->m_bDestoryed);
  Step();
  EXPECT_FALSE(content);  // a destroying window gives its parts back with clearing
}

}  // namespace
