/*
 * Drives the window manager through stepped frames and checks stacking depths, deferred shows,
 * closing and destroying, dimming, camera requests, the back key and lookups by class name. A test
 * sets the static config hook of a Win class to adjust the window's fields, shows the window, and
 * steps until the show is no longer pending, because a new window normally becomes visible some
 * frames after the call. Windows and parts append their callbacks to the shared g_log, which tests
 * clear right before the action they want to observe. The hooks and the log outlive a test, so the
 * fixture resets them before each one.
 */
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/framework/GUIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "TestWindows.h"
#include "engine/GUIEvents.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/UITest.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"

using engine::GameObject;
using eZLayer = GUIWindowBase::eZLayer;
using uitest::g_log;
using uitest::Win;

namespace {

// Each Win<N> is a class of its own with its own static config, so no runtime loop can reach them;
// the fold expression expands to one assignment per number in the sequence.
template <int... N>
void ResetConfigs(std::integer_sequence<int, N...>) {
  ((Win<N>::config = nullptr), ...);
}

// Every window starts hidden on the bottom layer; tests say otherwise.
class GUIMgrTest : public testsupport::UITest {
 protected:
  // The base set-up runs first because it provides mgr and the console. The sequence clears Win<0>
  // to Win<15>; a test that uses a higher number has to raise the 16, or its hook leaks into the
  // tests that follow in the same process.
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    ResetConfigs(std::make_integer_sequence<int, 16>{});
    g_log.clear();
  }
  // Shows and steps until shown.
  template <class T>
  T* Shown(ObjectArray p = {}) {
    // Shows exactly once and only waits afterwards, since repeating the call while the show is
    // pending would be dropped. If five steps are not enough the expectation fails, but the
    // pointer is still returned.
    T* w = mgr->ShowUI<T>(std::move(p));
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    EXPECT_FALSE(mgr->IsShowPending(w));
    return w;
  }
  // The name the log uses for a window class that was not registered under another one. Once
  // Win<7> is registered as "Win7", its entries read "Win7.onShow(7)" instead.
  static std::string Name(int n) { return "uitest::Win<" + std::to_string(n) + ">"; }
};

// A window's depth is the first depth of its layer plus 64 times its index in that layer. For the
// third eTop window that is 8192 + 2 * 64 = 8320, and the lone eTopMost window sits at the layer's
// start, 16384.
TEST_F(GUIMgrTest, DepthsFollowTheLayerAndTheIndexInIt) {
  Win<0>::config = uitest::Layer(eZLayer::eTop);
  Win<1>::config = uitest::Layer(eZLayer::eTop);
  Win<2>::config = uitest::Layer(eZLayer::eTop);
  Win<3>::config = uitest::Layer(eZLayer::eTopMost);
  auto* a = Shown<Win<0>>();
  // The extra frame gives the windows different show times, so the stack here does not hang on the
  // rule for shows within one frame.
  Step();
  auto* b = Shown<Win<1>>();
  Step();
  auto* c = Shown<Win<2>>();
  auto* top = Shown<Win<3>>();
  EXPECT_EQ(a->depth(), 8192);
  EXPECT_EQ(b->depth(), 8256);
  EXPECT_EQ(c->depth(), 8320);
  EXPECT_EQ(top->depth(), 16384);
}

// Within a layer the lower order goes to the back, and equal orders are sorted by show time. The
// layer outranks both: the bottom window has order 99 and still lies at the back.
TEST_F(GUIMgrTest, OrderThenShowTimeDecideTheStackAndAHigherLayerIsAlwaysInFront) {
  Win<0>::config = uitest::Layer(eZLayer::eMiddle, 5);
  Win<1>::config = uitest::Layer(eZLayer::eMiddle, 0);
  Win<2>::config = uitest::Layer(eZLayer::eMiddle, 0);
  Win<3>::config = uitest::Layer(eZLayer::eBottom, 99);
  auto* high = Shown<Win<0>>();
  Step();
  auto* low1 = Shown<Win<1>>();  // shown later, lower order: behind
  Step();
  auto* low2 = Shown<Win<2>>();
  auto* bottom = Shown<Win<3>>();
  EXPECT_EQ(mgr->LayerWindows(eZLayer::eMiddle), (std::vector<GUIWindowBase*>{low1, low2, high}));
  Step();
  // Dropping the first shows from the log lets the comparison below prove that showing again calls
  // onShow once and touches no other window.
  g_log.clear();
  mgr->ShowUI<Win<1>>(ObjectArray{7});  // shown again: in front of its order, onShow again
  EXPECT_EQ(mgr->LayerWindows(eZLayer::eMiddle), (std::vector<GUIWindowBase*>{low2, low1, high}));
  // low1 moved from index 0 to index 1 of eMiddle, so its depth was recomputed by the show; high
  // keeps the last place because of its order 5.
  EXPECT_EQ(low1->depth(), 4096 + 64);
  EXPECT_EQ(g_log, (std::vector<std::string>{Name(1) + ".onShow(7)"}));
  EXPECT_LT(bottom->depth(), low2->depth());
}

TEST_F(GUIMgrTest, OfWindowsShownInOneFrameWithTheSameOrderTheLaterIsInFront) {
  Win<4>::config = uitest::Layer(eZLayer::eMiddle, 3);
  Win<5>::config = uitest::Layer(eZLayer::eMiddle, 3);
  // LoadUI makes the window without showing it. After one step both have started, which is what
  // lets ShowUI finish inside the call.
  auto* a = mgr->LoadUI<Win<4>>();
  auto* b = mgr->LoadUI<Win<5>>();
  Step();  // both started: the shows below happen at once, in one frame
  // Shown in the reverse of the load order, so the expected {b, a} can only come from the order of
  // the shows.
  mgr->ShowUI(b);
  mgr->ShowUI(a);
  EXPECT_EQ(mgr->LayerWindows(eZLayer::eMiddle), (std::vector<GUIWindowBase*>{b, a}));
  mgr->ShowUI(b);  // again, still in the same frame
  EXPECT_EQ(mgr->LayerWindows(eZLayer::eMiddle), (std::vector<GUIWindowBase*>{a, b}));
  EXPECT_GT(b->depth(), a->depth());
}

TEST_F(GUIMgrTest, PanelsMoveWithTheWindowDepthKeepingTheirOffsets) {
  // The content template brings two panels of its own, with depths 0 and 5, so there are offsets
  // to preserve.
  Win<0>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eTop;
    w.m_listPrefabPath.push_back("UI/Test_Content");
  };
  auto* w = Shown<Win<0>>();
  auto depths = [&] {
    std::vector<int> out;
    // The argument true takes in panels on inactive objects as well, so a hidden one would not
    // slip out of the check.
    for (auto* p : w->gameObject()->GetComponentsInChildren<engine::Panel>(true)) out.push_back(p->depth());
    return out;
  };
  // The window's own panel lies one below the window's depth, and the others at depth plus offset:
  // 8192 - 1, 8192 + 0 and 8192 + 5.
  EXPECT_EQ(depths(), (std::vector<int>{8191, 8192, 8197}));  // own, content 0, inner 5
  w->SetDepth(8320);
  EXPECT_EQ(depths(), (std::vector<int>{8319, 8320, 8325}));
  // Moving down after moving up shows that the offsets stay relative to the current depth. If they
  // piled up on each change, the inner panel would not land on 8256 + 5 = 8261.
  w->SetDepth(8256);
  EXPECT_EQ(depths(), (std::vector<int>{8255, 8256, 8261}));
}

// A panel made under a window after its show (a card dealt into the shown
// hand) lies in the window's depth range as the panels it had at the show do:
// it takes the touch over the lower panel beneath it, moves with the window's
// depth, and taken from the pool into another window it lies in that one's.
TEST_F(GUIMgrTest, APanelMadeUnderAShownWindowTakesItsDepthRangeAndTheTouch) {
  // The card's panel has depth 6, one more than the Inner panel of the content, so the card wins
  // the touch only if both depths are counted from the same window depth.
  Put("UI/Test_Card.prefab", R"({"version": 1, "root": {"name": "Card", "layer": 5,
      "components": [{"type": "Panel", "fields": {"depth": 6}},
                     {"type": "Sprite", "fields": {"width": 80, "height": 40}},
                     {"type": "WidgetCollider", "fields": {"size": [80, 40, 0]}}]}})");
  Win<0>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eTop;
    w.m_listPrefabPath.push_back("UI/Test_Content");
  };
  auto* w = Shown<Win<0>>();
  Step();
  GameObject* content = w->m_listPrefabObject.at(0).Get();
  // The second argument is the parent. The card has to be under the window's content when it is
  // handed out, because its depth range comes from the window above it.
  GameObject* card = mgr->AllocRecycleUI("Test_Card", content);
  ASSERT_NE(card, nullptr);
  card->transform()->SetLocalPosition(engine::Vector3(100, 0, 0));  // over the Button (Inner, depth 5)
  auto* panel = card->GetComponent<engine::Panel>();
  // 8198 lies just above the Inner panel at 8192 + 5 = 8197. Left at its template depth of 6, the
  // card would be far behind the window.
  EXPECT_EQ(panel->depth(), 8192 + 6);
  engine::InterfaceHit hit;
  ASSERT_TRUE(engine::InterfaceCamera::Raycast(ScreenOf({100, 0}), hit));
  EXPECT_EQ(hit.object->GetName(), "Card");

  w->SetDepth(8320);
  // The card joined after the show, yet it follows SetDepth like the panels that were there from
  // the start.
  EXPECT_EQ(panel->depth(), 8320 + 6);
  // Back in the pool and handed out under another window: in that one's range.
  Win<1>::config = [](GUIWindowBase& other) {
    other.m_eZLayer = eZLayer::eMiddle;
    other.m_listPrefabPath.push_back("UI/Test_Content");
  };
  auto* other = Shown<Win<1>>();
  // Freed before the next request, so that the pool has a card to hand out again.
  mgr->FreeRecycleUI(card);
  GameObject* again = mgr->AllocRecycleUI("Test_Card", other->m_listPrefabObject.at(0).Get());
  ASSERT_NE(again, nullptr);
  // The range is that of eMiddle, giving 4102. Had the card kept its depth from the first window,
  // this would read 8326.
  EXPECT_EQ(again->GetComponent<engine::Panel>()->depth(), 4096 + 6);
}

// A window's part already going (its pool's instances go first at the end of
// the run) is not handed back to the pool when the window goes.
TEST_F(GUIMgrTest, AWindowThatGoesHandsBackOnlyThePartsStillThere) {
  // One template is enough: the window then holds a single pooled object that can disappear before
  // the window does.
  Win<0>::config = [](GUIWindowBase& w) { w.m_listPrefabPath.push_back("UI/Test_Content"); };
  auto* w = Shown<Win<0>>();
  Step();
  GameObject* content = w->m_listPrefabObject.at(0).Get();
  ASSERT_NE(content, nullptr);
  // The test ends on the absence of a message, which means something only while messages are being
  // logged.
  EnableLog();
  // Destroy takes effect at the end of the frame, and no step follows, so DestoryAllUI meets a
  // content object that is marked as going but not yet gone.
  engine::Object::Destroy(content);
  mgr->DestoryAllUI();
  EXPECT_FALSE(m_console->Contains("FreeTarget object is null"));
}

TEST_F(GUIMgrTest, ANewWindowIsShownOnceItAndItsPartsStartedAndALoadedOneAtOnce) {
  Win<0>::config = [](GUIWindowBase& w) { w.m_listPrefabPath.push_back("UI/Test_Content"); };
  // ShowUI returns the new window at once while the show itself waits. Until then the window is
  // transparent, stays under the hidden root and has had no callback.
  auto* w = mgr->ShowUI<Win<0>>(ObjectArray{1});
  EXPECT_TRUE(mgr->IsShowPending(w));
  EXPECT_TRUE(g_log.empty());
  EXPECT_EQ(w->WindowAlpha(), 0.0f);
  EXPECT_NE(w->m_WaitLoading.Get(), nullptr);  // the wait indicator until the first show
  EXPECT_TRUE(mgr->IsClosed(w));               // still under the hidden root
  // Stops at the first log entry, so the comparison below sees just the callbacks of the frame in
  // which the show ran.
  StepUntil([&] { return !g_log.empty(); }, 5);
  // Parts first, in load order, then the window.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Test_Content.onShow(1)", "Button.onShow(1)", Name(0) + ".onShow(1)"}));
  EXPECT_EQ(w->WindowAlpha(), 1.0f);
  EXPECT_EQ(w->m_WaitLoading.Get(), nullptr);
  EXPECT_EQ(w->transform()->parent(), mgr->RootVisible()->transform());

  // Closing with false keeps the object and its started parts, which is why the next show has
  // nothing to wait for.
  mgr->CloseUI<Win<0>>(false);
  g_log.clear();
  mgr->ShowUI<Win<0>>(ObjectArray{2});  // loaded and started: the whole show runs now
  // Only the last entry is compared, because the parts' entries come before the window's own.
  EXPECT_EQ(g_log.back(), Name(0) + ".onShow(2)");
}

TEST_F(GUIMgrTest, AWindowThatDoesNotWaitIsShownInsideShowUI) {
  Win<0>::config = [](GUIWindowBase& w) {
    w.m_bDontWaitInitialize = true;
    w.m_listPrefabPath.push_back("UI/Test_Content");
  };
  // No frame is stepped in this test, so the log entry can only have been written during this
  // call, although the window has a template with parts.
  auto* w = mgr->ShowUI<Win<0>>();
  EXPECT_FALSE(mgr->IsShowPending(w));
  EXPECT_EQ(g_log.back(), Name(0) + ".onShow()");
}

// The dropped show loses its parameters and its callback. Nothing is queued for later: after three
// frames the log holds only the first show's 1, and the callback count is still 0.
TEST_F(GUIMgrTest, ASecondShowWhileTheFirstIsPendingIsDropped) {
  int callbacks = 0;
  auto* w = mgr->ShowUI<Win<0>>(ObjectArray{1});
  mgr->ShowUI<Win<0>>([&](GUIWindowBase*, const ObjectArray&) { ++callbacks; }, ObjectArray{2});
  Step(3);
  EXPECT_EQ(g_log, (std::vector<std::string>{Name(0) + ".onShow(1)"}));
  EXPECT_EQ(callbacks, 0);
  // A callback gets the parameters; onShow then gets none.
  mgr->ShowUI<Win<0>>([&](GUIWindowBase* wnd, const ObjectArray& p) {
    EXPECT_EQ(wnd, w);
    EXPECT_EQ(uitest::ParamText(p), "3");
    ++callbacks;
  }, ObjectArray{3});
  // The callback has consumed the 3, so onShow still runs but with an empty parameter list.
  EXPECT_EQ(g_log.back(), Name(0) + ".onShow()");
  EXPECT_EQ(callbacks, 1);
}

TEST_F(GUIMgrTest, ATypedShowRunsInThePlaceOfOnShowOnceTheWindowIsReady) {
  Win<0>::config = [](GUIWindowBase& w) { w.m_listPrefabPath.push_back("UI/Test_Content"); };
  Win<0>* opened = nullptr;
  // OpenUI takes a function on the concrete window class and defers it just as ShowUI defers
  // onShow, so nothing has run when the call returns.
  auto* w = mgr->OpenUI<Win<0>>([&](Win<0>& wnd) {
    opened = &wnd;
    g_log.push_back("open");
  });
  EXPECT_TRUE(mgr->IsShowPending(w));
  EXPECT_EQ(opened, nullptr);
  // A second show while the typed one is pending is dropped, like any other.
  mgr->ShowUI<Win<0>>(ObjectArray{1});
  StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
  EXPECT_EQ(opened, w);
  EXPECT_EQ(g_log, (std::vector<std::string>{"open"}));  // neither the window's nor its parts' onShow
  EXPECT_EQ(w->transform()->parent(), mgr->RootVisible()->transform());
}

// Covering deactivates the game objects of the windows behind, those in lower layers included,
// except windows with m_bIs3DUI. Those in front stay active. The game camera is turned off through
// the manager's own request.
TEST_F(GUIMgrTest, ACoveringWindowHidesAllButThreeDWindowsBehindItAndTurnsTheCameraOff) {
  Win<0>::config = uitest::Layer(eZLayer::eBottom);
  Win<1>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eBottom;
    w.m_bIs3DUI = true;
  };
  Win<2>::config = uitest::Layer(eZLayer::eMiddle);
  Win<3>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eMiddle;
    w.m_bCoverLowerWindows = true;
  };
  Win<4>::config = uitest::Layer(eZLayer::eTop);
  auto* bottom = Shown<Win<0>>();
  auto* model = Shown<Win<1>>();
  auto* middle = Shown<Win<2>>();
  // Asserted first because the next lines dereference the result, which is empty when the object
  // has made no request.
  ASSERT_TRUE(camera.RequestOf(mgr->gameObject()));
  EXPECT_TRUE(camera.RequestOf(mgr->gameObject())->enable);
  EXPECT_EQ(camera.RequestOf(mgr->gameObject())->order, 100);
  EXPECT_TRUE(camera.IsOn());
  // The cover is shown after middle with the same order, so it lies in front of middle within
  // their layer.
  auto* cover = Shown<Win<3>>();
  auto* front = Shown<Win<4>>();
  auto active = [](GUIWindowBase* w) { return w->gameObject()->activeSelf(); };
  EXPECT_FALSE(active(bottom));
  EXPECT_TRUE(active(model));
  EXPECT_FALSE(active(middle));
  EXPECT_TRUE(active(cover));
  EXPECT_TRUE(active(front));
  // The request is not withdrawn but says off now. It is the only one in this test, so it decides,
  // and the camera goes off.
  EXPECT_FALSE(camera.RequestOf(mgr->gameObject())->enable);
  EXPECT_FALSE(camera.IsOn());
  EXPECT_NE(cover->GetComponent<engine::WidgetCollider>(), nullptr);  // a covering window catches touches

  // Closing the cover works out visibility and the camera request again, so the windows it had
  // hidden come back without being shown anew.
  mgr->CloseUI(cover, false);
  EXPECT_TRUE(active(bottom));
  EXPECT_TRUE(active(middle));
  EXPECT_TRUE(camera.IsOn());
}

// Two requests compete here, and the one with the smaller order number decides: the window's 50
// says on, the manager's 100 says off, and the camera stays on.
TEST_F(GUIMgrTest, ACoveringWindowThatUsesTheGameCameraKeepsItOnWhileActive) {
  Win<0>::config = [](GUIWindowBase& w) {
    w.m_bCoverLowerWindows = true;
    w.m_bUseGameCamera = true;
  };
  auto* w = Shown<Win<0>>();
  ASSERT_TRUE(camera.RequestOf(w->gameObject()));
  EXPECT_TRUE(camera.RequestOf(w->gameObject())->enable);
  EXPECT_EQ(camera.RequestOf(w->gameObject())->order, 50);
  EXPECT_FALSE(camera.RequestOf(mgr->gameObject())->enable);  // the window manager's 100 says off
  EXPECT_TRUE(camera.IsOn());                                  // the window's 50 decides
  mgr->CloseUI(w, false);
  // With the window's request gone, the manager's decides again; nothing covers the screen any
  // more, so it says on.
  EXPECT_FALSE(camera.RequestOf(w->gameObject()));  // withdrawn when deactivated
  EXPECT_TRUE(camera.IsOn());
}

TEST_F(GUIMgrTest, TheFrontMostBlackPanelDimsAndClosingItMovesTheDimming) {
  // Returns a config for the given layer. The layer is captured by value because the hook runs
  // after this function has returned.
  auto modal = [](eZLayer layer) {
    return [=](GUIWindowBase& w) {
      w.m_eZLayer = layer;
      w.m_bModal = true;
    };
  };
  Win<0>::config = modal(eZLayer::eMiddle);
  Win<1>::config = modal(eZLayer::eTop);
  // This window is in front of both others but has no black panel. The dimming has to skip it and
  // go to the next modal window behind, while it still blocks touches with its collider.
  Win<2>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eTopMost;
    w.m_bModal = true;
    w.m_bUseBlackPanel = false;
  };
  // The dimming moves on whether the front window is only closed or destroyed.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "closed with destroy" : "closed");
    // In the second round the windows from the first are reused, since they were closed without
    // being destroyed; only front is destroyed, at the end of that round.
    auto* back = Shown<Win<0>>();
    auto* front = Shown<Win<1>>();
    auto* noPanel = Shown<Win<2>>();
    EXPECT_FALSE(noPanel->HaveBlackPanel());
    EXPECT_NE(noPanel->GetComponent<engine::WidgetCollider>(), nullptr);  // modal all the same
    EXPECT_TRUE(front->VisibleBlackPanel());
    EXPECT_FALSE(back->VisibleBlackPanel());
    // The dimming has to move to back within this call, as no frame is stepped before the check.
    mgr->CloseUI(front, destroy);
    EXPECT_TRUE(back->VisibleBlackPanel());
    mgr->CloseUI(back, false);
    mgr->CloseUI(noPanel, false);
    Step();
  }
}

TEST_F(GUIMgrTest, ACoveringOrModalWindowAtTheBackOfTheBottomLayerTakesEveryTap) {
  // The flags vary one window class through the different ways of blocking what lies behind it.
  struct Case {
    const char* name;
    bool modal, blackPanel, cover;
  };
  const Case cases[] = {{"modal", true, true, false},
                        {"modal without black panel", true, false, false},
                        {"covering", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case is captured by value, because the hook is static and outlives the loop's variables.
    Win<4>::config = [c](GUIWindowBase& w) {
      w.m_eZLayer = eZLayer::eBottom;
      w.m_bModal = c.modal;
      w.m_bUseBlackPanel = c.blackPanel;
      w.m_bCoverLowerWindows = c.cover;
    };
    auto* w = Shown<Win<4>>();
    // The first window of the bottom layer has depth 0, which puts its own panel at a negative
    // depth. That is the edge where a blocker could lose taps to what lies at 0.
    ASSERT_EQ(w->depth(), 0);  // its own panel lies at -1
    Step();
    // Taps a grid of 21 by 12 points and expects all 252 to arrive at the window, so a gap at an
    // edge or corner would show up.
    EXPECT_EQ(TapsReaching(w->gameObject(), 21, 12), 21 * 12);
    // Destroyed, not just closed, so that the next case starts from a new window with its own
    // flags.
    mgr->CloseUI(w, true);
    Step();
  }
}

// The key is offered from front to back until a window's handler returns true. False passes it on,
// so both windows log onBack in that order.
TEST_F(GUIMgrTest, TheBackKeyGoesToTheFrontMostWindowThatTakesIt) {
  Win<0>::config = uitest::Layer(eZLayer::eMiddle);
  Win<1>::config = uitest::Layer(eZLayer::eTop);
  auto* behind = Shown<Win<0>>();
  auto* front = Shown<Win<1>>();
  front->back = [] { return false; };  // passes it on
  g_log.clear();
  EXPECT_TRUE(engine::GUIEvents::SendKeyDown(engine::KeyCode::Escape));
  EXPECT_EQ(g_log, (std::vector<std::string>{Name(1) + ".onBack", Name(0) + ".onBack"}));
  // Closing the window from inside its own back handler has to be allowed, since that is what a
  // window usually does with the key.
  behind->back = [&] {
    behind->CloseWindow(false);
    return true;
  };
  g_log.clear();
  mgr->Back();
  EXPECT_TRUE(mgr->IsClosed(behind));
  mgr->CloseUI(front, false);
  g_log.clear();
  mgr->Back();  // nothing shown: nothing happens
  EXPECT_TRUE(g_log.empty());
}

// Closes the given layer and those below it, from front to back, and keeps the windows registered.
// The covering window among them has turned the camera off, and closing it this way does not turn
// it on again.
TEST_F(GUIMgrTest, CloseAllUIOfTheTopLayerSparesTheLayersAboveAndLeavesTheCameraRequest) {
  Win<0>::config = uitest::Layer(eZLayer::eBottom);
  Win<1>::config = [](GUIWindowBase& w) {
    w.m_eZLayer = eZLayer::eTop;
    w.m_bCoverLowerWindows = true;
  };
  Win<2>::config = uitest::Layer(eZLayer::eTutorialLayer);
  Win<3>::config = uitest::Layer(eZLayer::eTopMost);
  auto* bottom = Shown<Win<0>>();
  auto* top = Shown<Win<1>>();
  auto* tutorial = Shown<Win<2>>();
  auto* topMost = Shown<Win<3>>();
  EXPECT_FALSE(camera.IsOn());
  g_log.clear();
  mgr->CloseAllUI(eZLayer::eTop);
  EXPECT_TRUE(mgr->IsClosed(bottom));
  EXPECT_TRUE(mgr->IsClosed(top));
  EXPECT_FALSE(mgr->IsClosed(tutorial));
  EXPECT_FALSE(mgr->IsClosed(topMost));
  EXPECT_TRUE(mgr->LayerWindows(eZLayer::eTop).empty());
  EXPECT_FALSE(camera.IsOn());  // the request is not computed again
  EXPECT_EQ(g_log, (std::vector<std::string>{Name(1) + ".onClose", Name(0) + ".onClose"}));
  // Closed windows are still found by class, so the next show reuses the same object.
  EXPECT_EQ(mgr->GetUI<Win<0>>(), bottom);  // still registered
}

TEST_F(GUIMgrTest, ClosingKeepsTheWindowForTheNextShowAndDestroyingEndsIt) {
  auto* w = Shown<Win<0>>();
  EXPECT_TRUE(mgr->CloseUI<Win<0>>(false));
  EXPECT_FALSE(w->gameObject()->activeSelf());
  // The same pointer comes back: a closed window is shown again, not made again.
  EXPECT_EQ(Shown<Win<0>>(), w);
  // A Ref reads as empty once its object is gone, so it can be tested after the destruction, where
  // the bare pointer w must no longer be used.
  engine::Ref<GUIWindowBase> old(w);
  EXPECT_TRUE(mgr->CloseUI<Win<0>>(true));
  // The registration ends inside the call, whereas the object itself goes only with the following
  // step.
  EXPECT_EQ(mgr->GetUI<Win<0>>(), nullptr);
  Step();
  EXPECT_FALSE(old);
  EXPECT_NE(mgr->ShowUI<Win<0>>(), nullptr);
  // A null window and a class with no registered window both give false and change nothing.
  EXPECT_FALSE(mgr->CloseUI(nullptr, false));
  EXPECT_FALSE(mgr->CloseUI<Win<5>>(false));  // none registered
}

// An ordinary window class has one registered object that each load returns. Classes derived from
// GUICommonWindow get a new object per load, so two boxes can be open together.
TEST_F(GUIMgrTest, CommonWindowsAreMadeAnewForEveryLoad) {
  class Box : public GUICommonWindow {};
  auto* a = mgr->LoadUI<Box>();
  auto* b = mgr->LoadUI<Box>();
  EXPECT_NE(a, b);
  mgr->ShowUI(a);
  mgr->ShowUI(b);
  Step(3);
  EXPECT_EQ(mgr->LayerWindows(eZLayer::eBottom).size(), 2u);
}

// A window is destroyed here only if it is closed and not static: plain is both, kept is closed
// but static, and open is still shown.
TEST_F(GUIMgrTest, HiddenWindowsThatAreNotStaticAreDestroyedAtTheEndOfAMode) {
  Win<1>::config = [](GUIWindowBase& w) { w.m_bIsStatic = true; };
  auto* plain = Shown<Win<0>>();
  auto* kept = Shown<Win<1>>();
  auto* open = Shown<Win<2>>();
  mgr->CloseUI(plain, false);
  mgr->CloseUI(kept, false);
  mgr->DestoryInvisibleWindow();
  EXPECT_EQ(mgr->GetUI<Win<0>>(), nullptr);
  EXPECT_EQ(mgr->GetUI<Win<1>>(), kept);
  EXPECT_EQ(mgr->GetUI<Win<2>>(), open);
}

TEST_F(GUIMgrTest, ShownWindowsAreUpdatedEveryFrameAndMayCloseThemselvesMeanwhile) {
  Win<0>::config = uitest::Layer(eZLayer::eBottom);
  Win<1>::config = uitest::Layer(eZLayer::eTop);
  auto* low = Shown<Win<0>>();
  auto* high = Shown<Win<1>>();
  // Closing changes the list of shown windows while the manager is walking through its windows, so
  // the walk has to run over a copy.
  high->whileUpdating = [&] { high->CloseWindow(false); };
  const int before = low->updates;
  Step();
  EXPECT_EQ(low->updates, before + 1);  // the snapshot still holds it
  EXPECT_TRUE(mgr->IsClosed(high));
  // Taken after the close, so the comparison below detects a single update too many.
  const int closed = high->updates;
  Step();
  EXPECT_EQ(high->updates, closed);  // closed windows get no updates
}

TEST_F(GUIMgrTest, ALanguageChangeDestroysEveryWindowAndOpensTheFieldAndOptionWindowsAgain) {
  auto* w = Shown<Win<0>>();
  // Kept to prove that the object itself goes and not only its registration; the check comes after
  // a step, when the destruction has finished.
  engine::Ref<GUIWindowBase> ref(w);
  mgr->OnChangeLanguage();
  EXPECT_EQ(mgr->GetUI<Win<0>>(), nullptr);
  EXPECT_NE(mgr->GetUI<GUIOpenFieldWindow>(), nullptr);
  EXPECT_NE(mgr->GetUI<GUITopBarWindow>(), nullptr);
  EXPECT_NE(mgr->GetUI<GUIGameOptionWindow>(), nullptr);
  Step();
  EXPECT_FALSE(ref);
  mgr->CloseUI<GUIGameOptionWindow>(true);  // its close tells the top bar: done while the windows live

}

}  // namespace

namespace {

TEST_F(GUIMgrTest, ALayerBeyondSixtyFourWindowsKeepsTheFormulaAndWarnsInDebugBuilds) {
  class Many : public GUICommonWindow {
   public:
    // The flag is set before the base class's onCreate so that it is in place by the time the
    // window is shown; each ShowUI in the loop then completes without waiting.
    void onCreate() override {
      m_bDontWaitInitialize = true;
      GUICommonWindow::onCreate();
    }
  };
  Many* last = nullptr;
  // The 65 windows take the indices 0 to 64. A layer has room for 64 steps of 64 depths, so index
  // 64 is the first to fall outside.
  for (int i = 0; i < 65; ++i) {
    last = mgr->LoadUI<Many>();
    mgr->ShowUI(last);
    Step();
  }
  EXPECT_EQ(last->depth(), 64 << 6);  // the first depth of eMiddle
#ifdef NDEBUG
  // The depth is the same in both builds; only the warning depends on NDEBUG.
  EXPECT_FALSE(m_console->Contains("lies beyond its layer's depths"));
#else
  EXPECT_TRUE(m_console->Contains("lies beyond its layer's depths"));
#endif
}

}  // namespace

namespace {
class NamedBox : public GUICommonWindow {};
// Registered as a component but not derived from a window class, so the lookup by name finds the
// class and then has to refuse it.
class NotAWindow : public engine::Behaviour {};
}  // namespace

TEST_F(GUIMgrTest, WindowsByClassNameShareTheRegistrationOfTheirClassAndOtherNamesDoNothing) {
  EnableLog();
  // Lookup by name goes through the engine's component registry, so the classes must be registered
  // before the first use of their names.
  engine::RegisterComponent<Win<7>>("Win7");
  engine::RegisterComponent<NamedBox>("NamedBox");
  engine::RegisterComponent<NotAWindow>("NotAWindow");

  // A registered window: the same object as the typed load, shown with the parameters, closed and kept.
  GUIWindowBase* byName = mgr->ShowUIByName("Win7", ObjectArray{7});
  ASSERT_NE(byName, nullptr);
  // The typed load returns the window made by name, so both ways share one registration and no
  // second object appears.
  EXPECT_EQ(byName, mgr->LoadUI<Win<7>>());
  Step(3);
  EXPECT_TRUE(mgr->IsVisibleByName("Win7"));
  // Searched for instead of compared with the whole log, since only the presence of this entry
  // matters here.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "Win7.onShow(7)"), g_log.end());
  EXPECT_TRUE(mgr->CloseUIByName("Win7", false));
  EXPECT_FALSE(mgr->IsVisibleByName("Win7"));
  EXPECT_EQ(mgr->GetUI<Win<7>>(), byName);
  // Closing with true ends the registration too, in contrast to the close with false above, after
  // which GetUI still found the window.
  EXPECT_TRUE(mgr->CloseUIByName("Win7", true));
  EXPECT_EQ(mgr->GetUI<Win<7>>(), nullptr);

  // A common window is made anew for every show; closing by name closes every shown one.
  GUIWindowBase* a = mgr->ShowUIByName("NamedBox", {});
  GUIWindowBase* b = mgr->ShowUIByName("NamedBox", {});
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  Step(3);
  EXPECT_TRUE(mgr->IsVisibleByName("NamedBox"));
  // One call closes both boxes, as the empty layer below confirms.
  EXPECT_TRUE(mgr->CloseUIByName("NamedBox", false));
  EXPECT_FALSE(mgr->IsVisibleByName("NamedBox"));
  EXPECT_TRUE(mgr->LayerWindows(eZLayer::eBottom).empty());

  // Names that are no window class.
  m_console->Clear();
  // An unknown name and a known class that is no window both give null, but each has its own
  // message, so a typing error can be told from a wrong class.
  EXPECT_EQ(mgr->ShowUIByName("GUINotBuiltYet", {}), nullptr);
  EXPECT_TRUE(m_console->Contains("there is no window class GUINotBuiltYet"));
  EXPECT_EQ(mgr->LoadUIByName("NotAWindow"), nullptr);
  EXPECT_TRUE(m_console->Contains("NotAWindow is not a window class"));
  EXPECT_FALSE(mgr->CloseUIByName("GUINotBuiltYet", false));
  EXPECT_FALSE(mgr->IsVisibleByName("NotAWindow"));
}

namespace {
// Refresh calls UpdateData on the window class, so the counter tells how often a rebuild really
// took place.
class RefreshingWindow : public GUIWindow {
 public:
  int refreshes = 0;
  void UpdateData() { ++refreshes; }
};
}  // namespace

TEST_F(GUIMgrTest, ARefreshRebuildsOnlyAWindowThatExists) {
  engine::RegisterComponent<RefreshingWindow>("RefreshingWindow");
  GUIMgr::Refresh<RefreshingWindow>();  // not made yet: nothing is made for it
  EXPECT_EQ(mgr->GetUI<RefreshingWindow>(), nullptr);
  // Shown by name but fetched by type below, which works because both use the registration of the
  // class.
  mgr->ShowUIByName("RefreshingWindow", {});
  Step(3);
  EXPECT_TRUE(GUIMgr::Visible<RefreshingWindow>());
  auto* wnd = mgr->GetUI<RefreshingWindow>();
  ASSERT_NE(wnd, nullptr);
  GUIMgr::Refresh<RefreshingWindow>();
  EXPECT_EQ(wnd->refreshes, 1);
  // Hides the window but keeps the object, which is why wnd may still be used afterwards.
  GUIMgr::CloseIfSafe<RefreshingWindow>();
  EXPECT_FALSE(GUIMgr::Visible<RefreshingWindow>());
  GUIMgr::Refresh<RefreshingWindow>();  // a hidden window is still made: it rebuilds
  EXPECT_EQ(wnd->refreshes, 2);
}
