// The joystick: the 18 directions SnapTo gives at 20 degrees, the knob offset
// turned into the direction handed to the avatar, and drags through the open
// field's and a battle field's windows: under the finger, the knob kept on its
// circle, the avatar walking, two fingers zooming, and the server's auto move
// paused and resumed only in combat fields.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "net/protocol/OperationCode.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/SampleField.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr float kPi = 3.14159265358979f;

engine::Vector2 AtAngle(float degreesFromUp, float length = 1.0f) {
  const float r = degreesFromUp * kPi / 180.0f;
  return {std::sin(r) * length, std::cos(r) * length};
}

// Degrees from straight up, negative on the left.
float AngleOf(engine::Vector2 v) { return std::atan2(v.x, v.y) * 180.0f / kPi; }

TEST(GUIJoyStickSnapTest, SnapToGivesUpDownOrTheNearestTwentyDegreesHalvesToEven) {
  struct Case {
    float in, out;
  };
  const std::vector<Case> cases = {
      {0, 0},     {5, 0},     {9.9f, 0},    {10, 0},      {30, 40},    {50, 40},  {70, 80},
      {90, 80},   {110, 120}, {170, 160},   {171, 180},   {180, 180},  {-30, -40}, {-50, -40},
      {-90, -80}, {-170, -160}, {-171, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const engine::Vector2 s = GUIJoyStick::SnapTo(AtAngle(c.in, 2.0f), 20.0f);
    EXPECT_NEAR(s.magnitude(), 2.0f, 1e-4f);  // the length is kept
    EXPECT_NEAR(std::fabs(AngleOf(s)), std::fabs(c.out), 1e-3f);
    if (c.out != 0 && c.out != 180) { EXPECT_EQ(s.x < 0, c.out < 0); }  // v's own side
  }
  const engine::Vector2 zero = GUIJoyStick::SnapTo({0, 0}, 20.0f);
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
}

TEST(GUIJoyStickSnapTest, TheKnobOffsetIsMirroredRoundedAndSnappedIntoTheDirectionSent) {
  struct Case {
    engine::Vector2 delta;
    float angle, length;
  };
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, -40, 0.98995f},  // (-0.7, 0.7): 45 degrees, 2.25 rounds to 2
      {{0, -0.3f}, 180, 1.0f},        // straight down
      {{0.06f, 1}, 0, 1.005f},        // (-0.1, 1.0): 5.7 degrees, up
      {{1, 0}, -80, 1.0f},            // right gives the left side at 80 (4.5 rounds to 4)
      {{-1, 0}, 80, 1.0f},            // and left the right side
      {{0, 1}, 0, 1.0f},              // up stays up
  };
  GUIJoyStick stick;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    stick.moveDelta = c.delta;
    const engine::Vector2 s = stick.Direction();
    EXPECT_NEAR(AngleOf(s), c.angle, 1e-3f);
    EXPECT_NEAR(s.magnitude(), c.length, 1e-4f);
  }
  stick.moveDelta = {0, 0};
  EXPECT_EQ(stick.Direction().magnitude(), 0.0f);
}

class GUIJoyStickFieldTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    ASSERT_TRUE(testsupport::LoadSampleField());
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    me.data.Job = 1;
    me.data.X = me.data.Z = 10;
    me.data.RunSpeed = 5;
    GAvatar* avatar = me.Make();
    ASSERT_NE(avatar, nullptr);
    avatar->Spawn();
    avatar->ChangeMoveSpeed(5);
    avatar->SetPhaseStart(true);
  }
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  template <class W>
  GUIJoyStick* ShowWindowWithJoystick() {
    W* wnd = mgr->ShowUI<W>();
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
    EXPECT_TRUE(mgr->IsVisible<W>());
    return wnd ? wnd->template GetComponentInChildren<GUIJoyStick>(true) : nullptr;
  }
  int Sent(OperationCode op) {
    int n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == static_cast<int16_t>(op);
    return n;
  }
  // One finger down at `from`, moved to `to` over a few frames, held for
  // `holdFrames`, then lifted.
  void Drag(engine::Vector2 from, engine::Vector2 to, int holdFrames, bool lift = true) {
    engine::Input::InjectTouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 4; ++i) {
      engine::Input::InjectTouchMove(0, ScreenOf(from + (to - from) * (i / 4.0f)));
      Step();
    }
    Step(holdFrames);
    if (!lift) return;
    engine::Input::InjectTouchUp(0, ScreenOf(to));
    Step();
  }

  testsupport::StandInGameServer server;
  testsupport::LocalAvatar me;
};

TEST_F(GUIJoyStickFieldTest, AOneFingerDragInTheFieldShowsTheJoystickClampsTheKnobAndWalksTheAvatar) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIJoyStick* stick = ShowWindowWithJoystick<GUIOpenFieldWindow>();
  ASSERT_NE(stick, nullptr);
  EXPECT_FALSE(stick->gameObject()->activeSelf());  // hidden until a drag
  const engine::Vector3 start = GAvatar::Get()->GetPos();

  // 250 to the right of where the finger went down: the knob stays on the circle.
  Drag({0, 0}, {250, 0}, 20, false);
  EXPECT_TRUE(stick->gameObject()->activeSelf());
  // Centred where the drag began: the first move (a quarter of the way).
  EXPECT_NEAR(stick->transform()->position().x, 62.5f, 1.0f);
  EXPECT_NEAR(stick->target->localPosition().magnitude(), stick->ClampRadius, 1e-3f);
  EXPECT_NEAR(stick->moveDelta.magnitude(), 1.0f, 1e-4f);
  EXPECT_GT((GAvatar::Get()->GetPos() - start).magnitude(), 0.5f);

  engine::Input::InjectTouchUp(0, ScreenOf({250, 0}));
  Step();
  EXPECT_FALSE(stick->gameObject()->activeSelf());
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(OperationCode::MOVE_STOP) >= 1; }));
  EXPECT_EQ(Sent(OperationCode::MOVE_AUTO_PAUSE), 0);  // not in the open field
  EXPECT_EQ(Sent(OperationCode::MOVE_AUTO_RESUME), 0);
}

TEST_F(GUIJoyStickFieldTest, TwoFingersZoomAndNeverReachTheJoystickWhoseDragEndsAnyway) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIJoyStick* stick = ShowWindowWithJoystick<GUIOpenFieldWindow>();
  ASSERT_NE(stick, nullptr);
  engine::Input::InjectTouchDown(1, ScreenOf({-300, 0}));
  Drag({300, 0}, {200, 0}, 2, false);
  EXPECT_FALSE(stick->gameObject()->activeSelf());
  EXPECT_EQ(stick->moveDelta.magnitude(), 0.0f);
  engine::Input::InjectTouchUp(1, ScreenOf({-300, 0}));
  engine::Input::InjectTouchUp(0, ScreenOf({200, 0}));
  Step();
  EXPECT_FALSE(stick->gameObject()->activeSelf());
}

TEST_F(GUIJoyStickFieldTest, InABattleFieldADragPausesTheServersAutoMoveAndItsEndResumesIt) {
  ASSERT_TRUE(testsupport::EnterInstantCombatField(eModeType::BattleField));
  GUIJoyStick* stick = ShowWindowWithJoystick<GUIHUD_BattleCommonWindow>();
  ASSERT_NE(stick, nullptr);
  Drag({0, 0}, {0, 150}, 3, false);
  EXPECT_TRUE(stick->gameObject()->activeSelf());
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(OperationCode::MOVE_AUTO_PAUSE) == 1; }));
  EXPECT_EQ(Sent(OperationCode::MOVE_AUTO_RESUME), 0);
  engine::Input::InjectTouchUp(0, ScreenOf({0, 150}));
  Step();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(OperationCode::MOVE_AUTO_RESUME) == 1; }));
  EXPECT_EQ(Sent(OperationCode::MOVE_AUTO_PAUSE), 1);

  // Closed, the window's drags no longer reach the joystick.
  mgr->CloseUI<GUIHUD_BattleCommonWindow>(false);
  Step(2);
  Drag({0, 0}, {0, 150}, 2);
  Step(3);
  EXPECT_EQ(Sent(OperationCode::MOVE_AUTO_PAUSE), 1);
}

}  // namespace
