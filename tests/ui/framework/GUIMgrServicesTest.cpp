/*
 * Checks the smaller services of the window manager: blocking touches, handing out pooled
 * interface pieces, and converting between world and screen points. The last two tests cover the
 * loading pages, which report the end of their opening and closing through callbacks. Timed cases
 * step the engine by hand and look shortly before and shortly after the moment something is due.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "engine/widgets/Widget.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabGroup.h"
#include "ui/framework/PrefabName.h"
#include "ui/framework/UILoadingBase.h"
#include "ui/framework/GUIPoolMgr.h"

using engine::GameObject;
using uitest::g_log;
using uitest::Win;

namespace {

class GUIMgrServicesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    Win<15>::config = nullptr;
    g_log.clear();
  }
  bool Blocked() { return mgr->IsVisible<GUIBlockTouchEventWindow>(); }
};

TEST_F(GUIMgrServicesTest, TouchBlockingIsOneWindowNotACounter) {
  mgr->BlockTouchEvent(true);
  mgr->BlockTouchEvent(true);
  Step(3);
  EXPECT_TRUE(Blocked());
  // A single release undoes both requests. Code that blocks touches inside another block therefore
  // ends the outer one as well.
  mgr->BlockTouchEvent(false);
  EXPECT_FALSE(Blocked());
}

TEST_F(GUIMgrServicesTest, OverlappingTimedBlocksEndWithTheFirst) {
  mgr->BlockTouchEventBySecond(2);
  m_engine->StepSeconds(1.0f, 0.1f);
  EXPECT_TRUE(Blocked());
  // The second block starts at 1 s and would last until 3 s on its own. The check comes just after
  // 2 s, when the first one has run out and taken the block with it.
  mgr->BlockTouchEventBySecond(2);
  m_engine->StepSeconds(1.05f, 0.1f);
  EXPECT_FALSE(Blocked());  // two seconds after the first call
}

TEST_F(GUIMgrServicesTest, RecycledTemplatesComeFromTheInterfacePool) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* slot = mgr->AllocRecycleUI("Test_Content", parent);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(mgr->AllocRecycleUI("Missing", parent), nullptr);
  mgr->FreeRecycleUI(slot);
  // The pool is keyed by the path with "UI/" in front, not by the short name passed to
  // AllocRecycleUI. The freed slot is kept in its list for reuse.
  EXPECT_EQ(GUIPoolMgr::Get()->FindPoolInfo("UI/Test_Content")->listObjs.size(), 1u);

  // By the template's enumerator, whatever the group.
  Put("UI/MapNpcIconSample.prefab", R"({"root": {"name": "MapNpcIconSample"}})");
  GameObject* icon = mgr->AllocRecycleUI(PrefabGroup::Map, PrefabName::MapNpcIconSample, parent);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform()->parent(), parent->transform());
  EXPECT_NE(GUIPoolMgr::Get()->FindPoolInfo("UI/MapNpcIconSample"), nullptr);

  // A piece placed in a window is drawn and touched with it: its layer, all the way down.
  Put("UI/Row_Sample.prefab", R"({"root": {"name": "Row_Sample", "children": [{"name": "Button"}]}})");
  // The layer is set before the piece is allocated, since the piece takes it over from the parent
  // at that moment. The child button must get it too.
  parent->SetLayer(9);
  GameObject* row = mgr->AllocRecycleUI("Row_Sample", parent);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->layer(), 9);
  ASSERT_EQ(row->transform()->childCount(), 1);
  EXPECT_EQ(row->transform()->GetChild(0)->gameObject()->layer(), 9);
  EXPECT_EQ(mgr->AllocRecycleUI(PrefabGroup::None, PrefabName::Login, parent), nullptr);
}

TEST_F(GUIMgrServicesTest, ConversionsAndSizesComeFromTheManagersTemplate) {
  EXPECT_EQ(mgr->ContentWidth(), 1280);
  EXPECT_EQ(mgr->ContentHeight(), 720);
  ASSERT_NE(mgr->GetUICamera(), nullptr);
  // The world origin lies at the middle of the 1280 by 720 screen, so x is 640 + 100 = 740 and y
  // is 360 + 50 = 410.
  const engine::Vector3 screen = mgr->WorldToScreenPoint({100, 50, 0});
  EXPECT_NEAR(screen.x, 740, 0.01);
  EXPECT_NEAR(screen.y, 410, 0.01);
  const engine::Vector3 back = mgr->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, 100, 0.01);
  // With the camera gone the conversion gives zero and logs it. With the root gone below, the
  // width falls to 0.
  mgr->m_Camera.Reset();
  EXPECT_EQ(mgr->WorldToScreenPoint({1, 1, 1}), engine::Vector3::zero());
  EXPECT_TRUE(m_console->Contains("m_Camera is Null"));
  mgr->m_RootVisible.Reset();
  EXPECT_EQ(mgr->ContentWidth(), 0);
}

// -- loading pages

TEST_F(GUIMgrServicesTest, APageWithoutAnEffectIsInAndOutAtOnce) {
  auto* page = GameObject::Create("Page")->AddComponent<UILoadingBase>();
  int in = 0, out = 0;
  // The callback runs inside the call itself, so no step is needed before the count is checked.
  page->PreLoad([&] { ++in; });
  EXPECT_EQ(in, 1);
  page->PreClose([&] { ++out; });
  EXPECT_EQ(out, 1);
}

TEST_F(GUIMgrServicesTest, ThePlainPageFadesInAndOutOverPointEightSeconds) {
  GameObject* go = GameObject::Create("Page");
  // The page fades through the alpha of this widget, which has to be on the same object.
  go->AddComponent<engine::Widget>();
  auto* page = go->AddComponent<UILoadingPageNone>();
  int in = 0, out = 0;
  page->PreLoad([&] { ++in; });
  m_engine->StepSeconds(0.7f, 0.1f);
  EXPECT_EQ(in, 0);
  // The total is now about 0.9 s, past the 0.8 s of the fade, whereas at 0.7 s the callback had to
  // be still waiting. The closing fade below is timed the same way.
  m_engine->StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(in, 1);
  EXPECT_FLOAT_EQ(go->GetComponent<engine::Widget>()->alpha(), 1.0f);
  page->PreClose([&] { ++out; });
  m_engine->StepSeconds(0.7f, 0.1f);
  EXPECT_EQ(out, 0);
  m_engine->StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(in, 1);  // the begin callback was released
  EXPECT_FLOAT_EQ(go->GetComponent<engine::Widget>()->alpha(), 0.0f);
}

}  // namespace
