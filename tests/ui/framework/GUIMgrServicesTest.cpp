#include <gtest/gtest.h>

#include "TestWindows.h"
#include "engine/widgets/Widget.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UILoadingBase.h"
#include "ui/widgets/GUIPoolMgr.h"

using engine::GameObject;
using uitest::g_log;
using uitest::Win;

namespace {

// A fade window as the services see it: loaded, idle and safe as set.
struct Fade : GFadeWindowSeam {
  bool loaded = false, idle = true, safe = true, visible = false;
  std::vector<std::string> calls;
  ShowCallback pending;
  ObjectArray params;
  bool IsLoaded() override { return loaded; }
  bool IsSafe() override { return safe; }
  bool IsCanFadeIn() override { return idle; }
  bool IsVisible() override { return visible; }
  void Show(const ObjectArray& p) override { calls.push_back("show " + uitest::ParamText(p)); }
  void FadeOut(float) override { calls.push_back("fadeout"); }
  void AddShowEvent(ShowCallback c) override { pending = std::move(c); }
  void AddParams(const ObjectArray& p) override {
    if (!p.empty()) params = p;
  }
};

class GUIMgrServicesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    GSeams::Bind(GSeams::Borrow<GFadeWindowSeam>(fade));
    Win<15>::config = nullptr;
    g_log.clear();
  }
  bool Blocked() { return mgr->IsVisible<GUIBlockTouchEventWindow>(); }
  Fade fade;
};

TEST_F(GUIMgrServicesTest, TouchBlockingIsOneWindowNotACounter) {
  mgr->BlockTouchEvent(true);
  mgr->BlockTouchEvent(true);
  Step(3);
  EXPECT_TRUE(Blocked());
  mgr->BlockTouchEvent(false);
  EXPECT_FALSE(Blocked());
}

TEST_F(GUIMgrServicesTest, OverlappingTimedBlocksEndWithTheFirst) {
  mgr->BlockTouchEventBySecond(2);
  m_engine->StepSeconds(1.0f, 0.1f);
  EXPECT_TRUE(Blocked());
  mgr->BlockTouchEventBySecond(2);
  m_engine->StepSeconds(1.05f, 0.1f);
  EXPECT_FALSE(Blocked());  // two seconds after the first call
}

TEST_F(GUIMgrServicesTest, FadeUIOpensTheWindowAtOnceWithoutAnIdleSafeFadeWindow) {
  struct Case {
    bool loaded, idle, safe, fades;
  };
  const Case cases[] = {
      {false, true, true, false}, {true, false, true, false}, {true, true, false, false}, {true, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loaded << c.idle << c.safe);
    fade.loaded = c.loaded;
    fade.idle = c.idle;
    fade.safe = c.safe;
    fade.calls.clear();
    fade.pending = nullptr;
    mgr->CloseUI<Win<15>>(false);
    Step();
    g_log.clear();
    mgr->FadeUI<Win<15>>(ObjectArray{8});
    Step(3);
    if (c.fades) {
      EXPECT_EQ(fade.calls, (std::vector<std::string>{"show 4,?,?,?"}));
      EXPECT_TRUE(g_log.empty());  // it opens when the screen is black
      ASSERT_TRUE(fade.pending);
      fade.pending(fade.params);
      Step(3);
    } else {
      EXPECT_TRUE(fade.calls.empty());
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"uitest::Win<15>.onShow(8)"}));
  }
}

TEST_F(GUIMgrServicesTest, CoverAndUncoverNeedTheFadeWindow) {
  mgr->FadeOut(0.5f, 0);
  EXPECT_TRUE(m_console->Contains("Now not loading faded"));
  mgr->FadeIn(0.5f);
  EXPECT_TRUE(m_console->Contains("Need to Call FadeOut before"));
  fade.loaded = true;
  mgr->FadeOut(0.5f, 0);
  fade.visible = true;
  mgr->FadeIn(0.5f);
  EXPECT_EQ(fade.calls, (std::vector<std::string>{"show 0,?,?", "fadeout"}));
  EXPECT_TRUE(mgr->IsFade());
}

TEST_F(GUIMgrServicesTest, RecycledTemplatesComeFromTheInterfacePool) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* slot = mgr->AllocRecycleUI("Test_Content", parent);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(mgr->AllocRecycleUI("Missing", parent), nullptr);
  mgr->FreeRecycleUI(slot);
  EXPECT_EQ(GUIPoolMgr::Get()->FindPoolInfo("UI/Test_Content")->listObjs.size(), 1u);
}

TEST_F(GUIMgrServicesTest, ConversionsAndSizesComeFromTheManagersTemplate) {
  EXPECT_EQ(mgr->ContentWidth(), 1280);
  EXPECT_EQ(mgr->ContentHeight(), 720);
  ASSERT_NE(mgr->GetUICamera(), nullptr);
  const engine::Vector3 screen = mgr->WorldToScreenPoint({100, 50, 0});
  EXPECT_NEAR(screen.x, 740, 0.01);
  EXPECT_NEAR(screen.y, 410, 0.01);
  const engine::Vector3 back = mgr->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, 100, 0.01);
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
  page->PreLoad([&] { ++in; });
  EXPECT_EQ(in, 1);
  page->PreClose([&] { ++out; });
  EXPECT_EQ(out, 1);
}

TEST_F(GUIMgrServicesTest, ThePlainPageFadesInAndOutOverPointEightSeconds) {
  GameObject* go = GameObject::Create("Page");
  go->AddComponent<engine::Widget>();
  auto* page = go->AddComponent<UILoadingPageNone>();
  int in = 0, out = 0;
  page->PreLoad([&] { ++in; });
  m_engine->StepSeconds(0.7f, 0.1f);
  EXPECT_EQ(in, 0);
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
