// The device glue: sticky immersive full screen set on the phone's interface
// thread, the navigation-buttons plugin, the raw touch store and the version
// and latency line.

#include <gtest/gtest.h>

#include "engine/android/AndroidActivityStandIn.h"
#include "engine/android/AndroidUiThread.h"
#include "engine/android/NavigationButtonsPluginStandIn.h"
#include "engine/widgets/Label.h"
#include "support/UITest.h"
#include "ui/lobby/AccessButtonsType.h"
#include "ui/lobby/AndroidTouch.h"
#include "ui/lobby/GDisableSystemUI.h"
#include "ui/lobby/GFPSDisplay.h"

namespace {

using engine::TouchPhase;

engine::AndroidDecorViewStandIn& Screen() { return engine::AndroidActivityStandIn::Current()->decorView(); }

// A phone on which the flags were never set, and a client that never asked.
void FreshDevice() {
  // Work already posted to the interface thread has to finish first. Otherwise it could set the
  // flags after the reset and spoil the counts the tests compare.
  engine::AndroidUiThread::Get().WaitIdle();
  // These handles are static and outlive any instance, so a view found in one test would otherwise
  // be known in the next.
  GDisableSystemUI::activityInstance = {};
  GDisableSystemUI::windowInstance = {};
  GDisableSystemUI::viewInstance = {};
  Screen().Reset();
}

class DeviceGlueTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The device is reset before the engine starts, so whatever the start asks of the screen is
    // counted from zero.
    FreshDevice();
    EngineTest::SetUp();
  }
};

class WindowManagerStartTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    // The order matters: the window manager starts within the base set-up and asks for the flags
    // there. A reset afterwards would wipe out the one call that the test counts.
    FreshDevice();
    UITest::SetUp();
  }
};

TEST_F(WindowManagerStartTest, TheNavigationBarIsHiddenOnceTheWindowManagerStartsAndReturnsOnlyTransiently) {
  // The flags are set on another thread, so the screen may be read only once that thread has
  // nothing left to do.
  engine::AndroidUiThread::Get().WaitIdle();
  EXPECT_EQ(Screen().systemUiVisibility(), 5894);
  EXPECT_EQ(Screen().setCount(), 1);
  EXPECT_FALSE(Screen().NavigationBarShown());
  EXPECT_FALSE(Screen().StatusBarShown());
  // A swipe brings the bar back without touching the flags, and ending the transient bars hides it
  // again with no second call.
  Screen().Swipe();
  EXPECT_TRUE(Screen().NavigationBarShown());
  EXPECT_EQ(Screen().systemUiVisibility(), 5894);  // sticky: the flags stay
  Screen().EndTransientBars();
  EXPECT_FALSE(Screen().NavigationBarShown());
}

TEST_F(DeviceGlueTest, TheSingletonAppliesTheFlagsOnlyOnceTheDecorViewIsKnown) {
  GDisableSystemUI* systemUI = GDisableSystemUI::Get();
  ASSERT_NE(systemUI, nullptr);
  engine::AndroidUiThread::Get().WaitIdle();
  // The first instance has no decor view yet when it is made, so even with the interface thread
  // idle no flags have been set.
  EXPECT_EQ(Screen().setCount(), 0);
  EXPECT_TRUE(Screen().NavigationBarShown());

  // Made again once the view is known: the flags go on again, on the interface thread.
  systemUI->DisableNavUI();
  engine::AndroidUiThread::Get().WaitIdle();
  EXPECT_EQ(Screen().setCount(), 1);
  // The static view handle survives the instance. The next one therefore finds the view at once
  // and applies the flags as it is made, raising the count from 1 to 2 without a call to
  // DisableNavUI.
  GDisableSystemUI::DestroyCurrentInstance();
  Step();
  ASSERT_NE(GDisableSystemUI::Get(), nullptr);
  engine::AndroidUiThread::Get().WaitIdle();
  EXPECT_EQ(Screen().setCount(), 2);
  EXPECT_EQ(Screen().systemUiVisibility(), GDisableSystemUI::kImmersiveFlags);

  // Off the interface thread Android refuses the call; off Android nothing is asked.
  GDisableSystemUI::Run();
  EXPECT_EQ(Screen().setCount(), 2);
  FreshDevice();
  // The platform is changed after the reset, so the null view at the end shows that no handle was
  // even looked up.
  m_engine->settings().platform = engine::RuntimePlatform::IPhonePlayer;
  GDisableSystemUI::Get()->DisableNavUI();
  engine::AndroidUiThread::Get().WaitIdle();
  EXPECT_EQ(Screen().setCount(), 0);
  EXPECT_TRUE(GDisableSystemUI::viewInstance.IsNull());
}

TEST_F(DeviceGlueTest, TheNavigationButtonsPluginIsGivenTheActivityOnceAndAnswersItsKind) {
  // Registered before the component exists, because the component looks the plugin up by this
  // class name when it starts in the first step.
  auto plugin = engine::NavigationButtonsPluginStandIn::Register(AccessButtonsType::PluginClassName(), "soft");
  engine::GameObject* go = engine::GameObject::Create("Buttons");
  AccessButtonsType* buttons = go->AddComponent<AccessButtonsType>();
  Step();
  EXPECT_FALSE(buttons->testobj.IsNull());
  EXPECT_EQ(plugin->context(), engine::AndroidActivityStandIn::Current());
  EXPECT_EQ(buttons->GetButtonsT(), std::optional<std::string>("soft"));
  // Taken after the first start, so the comparison covers the second Start alone.
  const int instances = plugin->instanceCalls();
  buttons->Start();  // registered already: nothing again
  EXPECT_EQ(plugin->instanceCalls(), instances);

  // The plugin is still registered here, so the missing answer is due to the platform alone.
  m_engine->settings().platform = engine::RuntimePlatform::LinuxPlayer;
  EXPECT_EQ(buttons->GetButtonsT(), std::nullopt);
  // The registration is not tied to the fixture and would stay for later tests.
  engine::NavigationButtonsPluginStandIn::Unregister(AccessButtonsType::PluginClassName());
}

TEST_F(DeviceGlueTest, TouchesKeepTheirBeganAndEndedPhasesUntilTheEndOfTheFrame) {
  AndroidTouch& touches = AndroidTouch::instance();
  // The store is a singleton and may still hold fingers from elsewhere, which would shift the
  // indices used below.
  touches.dicTouch.clear();
  const int height = engine::Screen::height();

  touches.OnTouch(0, 7, 1, TouchPhase::Began, 100, 50);
  // Within one frame the position follows the newest report while the phase stays Began. The y
  // axis is turned over: a raw y of 60 is stored as the screen height minus 60.
  touches.OnTouch(0, 7, 1, TouchPhase::Moved, 110, 60);
  touches.OnTouch(1, 9, 2, TouchPhase::Moved, 300, 300);  // a new finger starts Began whatever it reports
  ASSERT_EQ(touches.touchCount(), 2);
  EXPECT_EQ(touches.GetTouch(0)->phase(), TouchPhase::Began);
  EXPECT_EQ(touches.GetTouch(0)->position, engine::Vector2(110, static_cast<float>(height - 60)));
  EXPECT_EQ(touches.GetTouch(1)->fingerId, 9);
  EXPECT_EQ(touches.GetTouch(1)->tapCount, 2);
  EXPECT_EQ(touches.GetTouch(1)->phase(), TouchPhase::Began);

  touches.OnEndOfFrame();
  EXPECT_EQ(touches.GetTouch(0)->phase(), TouchPhase::Moved);
  touches.OnTouch(0, 7, 1, TouchPhase::Stationary, 110, 60);
  EXPECT_EQ(touches.GetTouch(0)->phase(), TouchPhase::Stationary);
  touches.OnTouch(0, 7, 1, TouchPhase::Ended, 110, 60);
  // A late report cannot revive a finger that has ended. It keeps Ended for the rest of the frame
  // and is removed by the next OnEndOfFrame, after which finger 9 moves from index 1 to index 0.
  touches.OnTouch(0, 7, 1, TouchPhase::Moved, 120, 60);
  EXPECT_EQ(touches.GetTouch(0)->phase(), TouchPhase::Ended);
  touches.OnEndOfFrame();
  ASSERT_EQ(touches.touchCount(), 1);
  EXPECT_EQ(touches.GetTouch(0)->fingerId, 9);

  EnableLog();
  // One touch is left, so index 1 is out of range: the answer is null and an error is logged.
  EXPECT_EQ(touches.GetTouch(1), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, ""));
  touches.dicTouch.clear();
}

TEST_F(DeviceGlueTest, TheVersionLineShowsZeroLatencyWithoutAConnection) {
  engine::GameObject* go = engine::GameObject::Create("FPS");
  engine::Label* label = go->AddComponent<engine::Label>();
  GFPSDisplay* line = go->AddComponent<GFPSDisplay>();
  // The label is connected by hand before the first step, as nothing else in this test does it.
  line->m_Label.Reset(label);
  Step();
  line->onUpdate();
  EXPECT_EQ(label->text(), "Ver:A1.0.40082 0 ms");
}

}  // namespace
