/*
 * Injects touches and keys and follows them to the window parts, or to the background catcher and
 * the field behind it. A touch on a window is posted as a message and reaches the parts one frame
 * later, so tests check the log before and after a step; a touch on the background is handled in
 * its own frame. A click on a window also starts an effect, held in the effect manager's list. The
 * fixture shows one window with the test content and clears the log, so that only touches remain
 * in it.
 */
#include "ui/framework/GUINotifyMsgDispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TestWindows.h"
#include "core/ExtensionsClass.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/UITest.h"
#include "engine/Transform.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "world/touch/IGTouchType.h"

using engine::GameObject;
using uitest::g_log;
using uitest::Win;

namespace {

// Records the calls in order, so a test can compare the whole sequence that reached the field.
struct FieldTouch : IGTouchType {
  std::vector<std::string> calls;
  void onClick() override { calls.push_back("click"); }
  void onPress(bool b) override { calls.push_back(b ? "press" : "release"); }
  void onDragStart() override { calls.push_back("dragstart"); }
  void onDrag() override { calls.push_back("drag"); }
  void onDragEnd() override { calls.push_back("dragend"); }
};

class GUINotifyMsgDispatcherTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    uitest::RegisterTestParts();
    // The click effect is loaded by this path, and its root is named Touch so that a test can
    // recognise the object.
    Put(std::string("UI3dRes/") + GUINotifyMsgDispatcher::kClickEffect + ".prefab",
        R"({"root": {"name": "Touch"}})");
    Win<14>::config = [](GUIWindowBase& w) { w.m_listPrefabPath = {"UI/Test_Content"}; };
    wnd = mgr->ShowUI<Win<14>>();
    Step(3);
    // A fatal failure in SetUp keeps the test body from running, so no test taps on a window that
    // never appeared.
    ASSERT_TRUE(wnd->IsVisible());
    g_log.clear();
  }
  // The logged touches of one kind.
  static std::vector<std::string> Of(const std::string& kind) {
    std::vector<std::string> out;
    // Matches any entry that contains the text, so other callbacks in the log do not disturb a
    // comparison.
    std::copy_if(g_log.begin(), g_log.end(), std::back_inserter(out),
                 [&](const std::string& s) { return s.find(kind) != std::string::npos; });
    return out;
  }
  // The dispatcher sits on the manager's own game object, so deactivating the manager stops it as
  // well.
  static GUINotifyMsgDispatcher* Dispatcher() { return GUIMgr::Get()->GetComponent<GUINotifyMsgDispatcher>(); }
  // The running interface effects.
  static const std::vector<std::shared_ptr<GUIFx>>& Effects() { return GUIFxMgr::Get()->List(); }
  GUIWindowBase* wnd = nullptr;
};

TEST_F(GUINotifyMsgDispatcherTest, AClickReachesThePartsFromTheTouchedObjectOutwardOneFrameLater) {
  // Pressed and released in separate frames, so that the frame in which the click is posted can be
  // told from the one that delivers it.
  engine::Input::InjectTouchDown(0, ScreenOf({100, 0}));
  Step();
  engine::Input::InjectTouchUp(0, ScreenOf({100, 0}));
  Step();  // the click is reported and posted in this frame
  EXPECT_TRUE(Of("onClick").empty());
  // The touch effect, on the topmost layer's effect panel where the click hit.
  ASSERT_EQ(Effects().size(), 1u);
  // A shared pointer of the test's own keeps the first effect readable after the manager has
  // dropped it, for the check of m_bDestory at the end.
  const std::shared_ptr<GUIFx> first = Effects().front();
  EXPECT_EQ(first, Dispatcher()->ClickFx());
  EXPECT_EQ(first->Panel(), GUIFxMgr::Get()->LayerPanel(GUIWindowBase::eZLayer::eTopMost));
  EXPECT_EQ(first->GetObj()->GetName(), "Touch");
  EXPECT_EQ(first->GetObj()->transform()->position(), (engine::Vector3{100, 0, 0}));
  Step();
  // The button's own part handles it: the content part never sees it.
  EXPECT_EQ(Of("onClick"), (std::vector<std::string>{"Button.onClick(Button)"}));

  g_log.clear();
  Tap({-100, 0});
  Step();
  // No part on the plain widget: the enclosing part gets it (and passes it on).
  EXPECT_EQ(Of("onClick"), (std::vector<std::string>{"Test_Content.onClick(Plain)"}));
  // The first click's effect went with the second: one runs, the second's.
  ASSERT_EQ(Effects().size(), 1u);
  // Only one click effect runs at a time: the new click ends the previous one and takes its place
  // in the list.
  EXPECT_NE(Effects().front(), first);
  EXPECT_EQ(Effects().front(), Dispatcher()->ClickFx());
  EXPECT_TRUE(first->m_bDestory);
}

TEST_F(GUINotifyMsgDispatcherTest, AMessageWhoseTargetIsDestroyedBeforeDeliveryIsDropped) {
  GameObject* button = wnd->FindGameObjectInChildrenByName("Button");
  // After the tap the message is posted but not delivered, which leaves room to remove its target
  // in between.
  Tap({100, 0});
  // Destroy would leave the object in place until the end of the frame; DestroyImmediate makes
  // sure it is gone before the delivery.
  engine::Object::DestroyImmediate(button);
  Step();
  EXPECT_TRUE(Of("onClick").empty());
}

TEST_F(GUINotifyMsgDispatcherTest, TheBackgroundGoesToTheCatcherThenTheFieldWithoutAnEffect) {
  FieldTouch field;
  GUITouchEventHandler* catcher = mgr->TouchEventHandler();
  ASSERT_NE(catcher, nullptr);
  EXPECT_EQ(catcher->width(), 1280);
  catcher->SetTouchType(&field);
  int clicks = 0;
  bool joystickTakes = false;
  // Kept in a named variable so that the very same handler can be removed again at the end.
  GUITouchEventHandler::VoidDelegate::Handler onClick = [&](GameObject* go) {
    EXPECT_EQ(go, mgr->RootVisible());
    ++clicks;
    return joystickTakes;
  };
  catcher->onClick += onClick;
  // No window lies at this point, so the touch falls through to the catcher. The handler returns
  // false, and the click goes on to the field after its press and release.
  Tap({500, 300});
  EXPECT_EQ(clicks, 1);  // in the frame of the touch
  EXPECT_EQ(field.calls, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_TRUE(Effects().empty());
  // The handler captures this by reference, so the next tap is answered with true. That stops the
  // click alone; press and release still pass.
  joystickTakes = true;
  Tap({500, 300});
  // The handler took the click: the field saw only the press and the release.
  EXPECT_EQ(field.calls, (std::vector<std::string>{"press", "release", "click", "press", "release"}));
  catcher->onClick -= onClick;
  EXPECT_TRUE(catcher->onClick.empty());
}

TEST_F(GUINotifyMsgDispatcherTest, ACatcherWithoutAnInterfaceRootStaysEmpty) {
  // The object hangs under no interface root. The catcher reports that as soon as it is added and
  // stays without a collider and with a zero screen size.
  auto* catcher = GameObject::Create("Loose")->AddComponent<GUITouchEventHandler>();
  EXPECT_TRUE(m_console->Contains("the interface root was not found"));
  EXPECT_EQ(catcher->GetComponent<engine::WidgetCollider>(), nullptr);
  EXPECT_EQ(catcher->ScreenSize(), engine::Vector3::zero());
}

TEST_F(GUINotifyMsgDispatcherTest, AKeyWithoutAnObjectGoesToTheSelectedObject) {
  // A key carries no touched object, so the current selection is its target.
  engine::InterfaceCamera::SetSelectedObject(wnd->FindGameObjectInChildrenByName("Button"));
  engine::Input::SetKey(engine::KeyCode::A, true);
  // One frame reads the key and posts the message, the next delivers it.
  Step(2);
  EXPECT_EQ(Of("onKey"), (std::vector<std::string>{"Button.onKey(Button)"}));
}

TEST_F(GUINotifyMsgDispatcherTest, DeactivatingTheManagerLeavesTheListsAndLosesPendingMessages) {
  // Leaves both an undelivered message and a running effect behind, so that the deactivation has
  // something to discard.
  Tap({100, 0});
  ASSERT_EQ(Effects().size(), 1u);
  mgr->gameObject()->SetActive(false);
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(Dispatcher()->ClickFx(), nullptr);
  Step();
  EXPECT_TRUE(Of("onClick").empty());
  // Counted while the manager is inactive. Exactly one more after reactivation means that the
  // dispatcher left the list before and joins it once, not twice.
  const size_t listeners = engine::InterfaceCamera::listeners().onClick.size();
  mgr->gameObject()->SetActive(true);
  EXPECT_EQ(engine::InterfaceCamera::listeners().onClick.size(), listeners + 1);
}

}  // namespace
