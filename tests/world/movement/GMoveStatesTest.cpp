// The move states over the sample field's ground: straight server walks,
// stops and their corrections, node walks around the wall, slides, strafes,
// ground snapping and resets.

#include <any>
#include <vector>

#include "FieldFixture.h"
#include "startup/GPrefabTool.h"
#include "world/movement/GMoveStrafe.h"
#include "world/objects/GObjectResProxy.h"

namespace {

using movetest::FieldTest;

class GMoveStatesTest : public FieldTest {
 protected:
  // A plain world object standing on the ground at (x, z), running at `speed`.
  GObject* Make(float x, float z, float speed = 5) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = ObjectGuid(static_cast<uint32_t>(++m_serial), HighId::Player).Full;
    GObject* o = GPrefabTool::CreateInstance<GObject>(nullptr, "Walker");
    o->Create(data);
    o->SetPos(engine::Vector3(x, 0, z));
    o->Spawn();
    o->ChangeMoveSpeed(speed);
    return o;
  }
  // Steps until the object's controller is back in None (at most `frames`).
  bool WalkUntilStill(GObject* o, int frames = 300, std::vector<engine::Vector3>* track = nullptr) {
    for (int i = 0; i < frames; ++i) {
      if (o->GetMoveCtrl()->GetCurrentStateType() == eMoveType::None) return true;
      Step();
      if (track) track->push_back(o->GetPos());
    }
    return o->GetMoveCtrl()->GetCurrentStateType() == eMoveType::None;
  }
  int m_serial = 0;
};

TEST_F(GMoveStatesTest, AServerWalkArrivesOnTheGroundWithoutPassingItsDestination) {
  GObject* o = Make(5, 5);
  EXPECT_NEAR(o->GetPos().y, 0.2f, 1e-4f);  // spawned onto the ground
  o->Move(o->GetPos(), engine::Vector3(5, 3, 15));  // the server's height is put on the ground
  EXPECT_TRUE(o->IsMove());
  std::vector<engine::Vector3> track;
  ASSERT_TRUE(WalkUntilStill(o, 300, &track));
  for (const engine::Vector3& p : track) EXPECT_LE(p.z, 15.0f);
  const float step = 5 * 1.06f / 30;
  EXPECT_GT(o->GetPos().z, 15 - step);
  EXPECT_NEAR(o->GetPos().y, 0.2f, 1e-4f);
  EXPECT_NEAR(o->GetServerYaw(), 0, 1e-3f);  // turned north

  // A destination under 0.05 away ends the move at once.
  o->Move(o->GetPos(), o->GetPos() + engine::Vector3(0.03f, 0, 0));
  EXPECT_EQ(o->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
}

TEST_F(GMoveStatesTest, StopsPutTheUnitOnTheServersPointOnlyBeyondTheirDistance) {
  struct Case {
    bool force;
    float away;
    bool jumps;
  };
  // A stop corrects beyond 1.5 (onto the ground), a forced stop beyond 1 (as given).
  const Case cases[] = {{false, 1.4f, false}, {false, 1.6f, true}, {true, 1.0f, false}, {true, 1.5f, true}};
  for (const Case& c : cases) {
    GObject* o = Make(10, 10);
    const engine::Vector3 start = o->GetPos();
    const engine::Vector3 target = start + engine::Vector3(c.away, 0, 0);
    o->MoveStop(target, c.force);
    EXPECT_EQ(o->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
    EXPECT_EQ(o->GetServerDest(), target);
    const engine::Vector3 expected = !c.jumps ? start : c.force ? target : engine::Vector3(target.x, 0, target.z);
    EXPECT_NEAR(engine::Vector3::Distance(o->GetPos(), expected), 0, 1e-4f) << c.force << " " << c.away;
  }
  // A stop's end callback runs once, with true, during its begin.
  GObject* o = Make(10, 10);
  std::vector<bool> calls;
  o->GetMoveCtrl()->Change(eMoveType::Stop, GMoveInfo(o->GetPos(), [&](bool done) { calls.push_back(done); }));
  Step(3);
  EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(GMoveStatesTest, TheShadowPlaneFollowsTheGroundSnap) {
  // The model is not loaded: the proxy keeps the last plane height asked.
  auto plane = [](GObject* o) {
    const std::any* v = o->GetObjectRes()->GetBackupState(ResState::PlaneHeigh);
    return v ? std::any_cast<float>(*v) : -1000.0f;
  };
  struct Case {
    const char* what;
    engine::Vector3 from;
    float y;      // after the snap
    float plane;  // the shadow plane
  };
  for (const Case& c : {Case{"above the ground", {5, 3, 5}, 0.2f, 0.2f},
                        Case{"below the ground", {5, -1, 5}, 0.2f, 0.2f},
                        Case{"off the field", {-50, 3, 5}, 3, 3.2f}}) {
    SCOPED_TRACE(c.what);
    GObject* o = Make(5, 5);
    o->SetPos(c.from);
    o->GetMoveCtrl()->ForceHight();
    EXPECT_NEAR(o->GetPos().y, c.y, 1e-4f);
    EXPECT_NEAR(plane(o), c.plane, 1e-4f);
  }
}

TEST_F(GMoveStatesTest, ATurnTowardsTheServersHeadingEasesEightTimesTheFrameTimeAFrame) {
  GObject* o = Make(5, 5);
  GMoveCtrl* move = o->GetMoveCtrl();
  move->ForceRotation(0);
  move->SetRotation(90);
  EXPECT_TRUE(move->IsUpdateRotation());
  EXPECT_FLOAT_EQ(move->GetServerYaw(), 90);
  // Each frame of 1/30 s covers 8/30 of the angle still left.
  float expected = 0;
  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    expected += (90 - expected) * 8.0f / 30.0f;
    EXPECT_NEAR(move->GetCurrentYaw(), expected, 0.05f) << frame;
  }
  Step(100);
  EXPECT_NEAR(move->GetCurrentYaw(), 90, 1e-3f);
  EXPECT_FALSE(move->IsUpdateRotation());
  // Already facing that way: no turn.
  move->SetRotation(move->GetCurrentYaw());
  EXPECT_FALSE(move->IsUpdateRotation());
}

TEST_F(GMoveStatesTest, ANodeWalkGoesAroundTheWallAndCallsBackExactlyOnce) {
  GObject* o = Make(10, 10);
  std::vector<bool> calls;
  o->MoveNode(engine::Vector3(30, 0, 10), [&](bool arrived) { calls.push_back(arrived); });
  ASSERT_EQ(o->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveNode);
  EXPECT_TRUE(o->IsMove());  // following the path counts as moving
  std::vector<engine::Vector3> track;
  ASSERT_TRUE(WalkUntilStill(o, 600, &track));
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_EQ(o->GetMoveCtrl()->GetPreviousStateType(), eMoveType::Stop);  // ended through Stop
  EXPECT_NEAR(o->GetPos().x, 30, 0.05f);
  EXPECT_NEAR(o->GetPos().z, 10, 0.05f);
  for (const engine::Vector3& p : track) EXPECT_FALSE(p.x > 19.4f && p.x < 20.6f && p.z < 28) << p.x << "," << p.z;

  struct Case {
    const char* what;
    engine::Vector3 target;
    bool interrupt;
    bool expected;
  };
  const Case cases[] = {
      {"cut short by a server move", {30, 0, 10}, true, false},
      {"no path off the mesh", {100, 0, 100}, false, false},
      {"a walk to where it stands", {10, 0, 10}, false, true},
  };
  for (const Case& c : cases) {
    GObject* w = Make(10, 10);
    std::vector<bool> got;
    w->MoveNode(c.target, [&](bool arrived) { got.push_back(arrived); });
    if (c.interrupt) {
      Step(5);
      w->Move(w->GetPos(), engine::Vector3(10, 0, 15));
    }
    WalkUntilStill(w);
    EXPECT_EQ(got, std::vector<bool>{c.expected}) << c.what;
  }
}

TEST_F(GMoveStatesTest, ASlideEndsOnItsDestinationAlsoWhenReplaced) {
  GObject* o = Make(5, 5);
  const engine::Quaternion facing = engine::Quaternion::Euler(0, 90, 0);
  o->MoveDirection(o->GetPos(), engine::Vector3(5, 0, 9), facing, 8);
  EXPECT_NEAR(o->GetServerYaw(), 90, 1e-3f);  // the given facing, not the way
  Step(2);
  o->Move(o->GetPos(), engine::Vector3(5, 0, 20));
  EXPECT_EQ(o->GetPos(), engine::Vector3(5, 0, 9));  // ended on the ground-fixed destination
}

TEST_F(GMoveStatesTest, AStrafeWithoutADefaultSpeedRunsAtTheMessagesSpeed) {
  GObject* o = Make(5, 5, 5);  // a plain object has no default move speed
  o->MoveStrafe(o->GetPos(), engine::Vector3(5, 0, 15), MoveFlags::StrafeRight, 3);
  auto* strafe = dynamic_cast<GMoveStrafe*>(o->GetMoveCtrl()->GetState(eMoveType::MoveStrafe));
  ASSERT_NE(strafe, nullptr);
  EXPECT_FLOAT_EQ(strafe->GetStrafeSpeed(), 3);
  EXPECT_NEAR(o->GetServerYaw(), 90, 1e-3f);  // sideways to the right of the way north
  const float z = o->GetPos().z;
  Step(30);
  EXPECT_NEAR(o->GetPos().z - z, 3, 0.05f);
  EXPECT_FALSE(o->IsMove());
}

TEST_F(GMoveStatesTest, OthersSnapToTheGroundEverySixTenthsAndTheAvatarEveryFrame) {
  GObject* o = Make(5, 5);
  GAvatar* avatar = MakeAvatar(engine::Vector3(8, 0, 5));
  o->SetPos(engine::Vector3(5, 3, 5));
  avatar->SetPos(engine::Vector3(8, 3, 5));
  o->Move(o->GetPos(), engine::Vector3(5, 0, 30));
  avatar->Move(avatar->GetPos(), engine::Vector3(8, 0, 30));
  Step();
  EXPECT_NEAR(avatar->GetPos().y, 0.2f, 1e-4f);
  EXPECT_NEAR(o->GetPos().y, 3, 1e-4f);
  Step(17);  // 0.6 s of frames
  EXPECT_NEAR(o->GetPos().y, 3, 1e-4f);
  Step(2);
  EXPECT_NEAR(o->GetPos().y, 0.2f, 1e-4f);
  // Standing objects are never snapped.
  o->MoveStop(o->GetPos(), true);
  o->SetPos(engine::Vector3(5, 3, 5));
  Step(40);
  EXPECT_NEAR(o->GetPos().y, 3, 1e-4f);
}

TEST_F(GMoveStatesTest, TheAvatarTakesTheServersPositionWhenItStraysMoreThanTwo) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  const engine::Vector3 here = avatar->GetPos();
  avatar->Move(here + engine::Vector3(1.9f, 0, 0), engine::Vector3(5, 0, 20));
  EXPECT_EQ(avatar->GetPos(), here);
  avatar->Move(here + engine::Vector3(2.5f, 0, 0), engine::Vector3(5, 0, 20));
  EXPECT_NEAR(avatar->GetPos().x, 7.5f, 1e-4f);
  EXPECT_NEAR(avatar->GetPos().y, 0, 1e-4f);  // the server's position on the ground
  // Other objects walk from where they are.
  GObject* o = Make(10, 5);
  const engine::Vector3 there = o->GetPos();
  o->Move(there + engine::Vector3(5, 0, 0), engine::Vector3(10, 0, 20));
  EXPECT_EQ(o->GetPos(), there);
}

TEST_F(GMoveStatesTest, AResetEntersNoneWithoutEndingTheRunningWalk) {
  GObject* o = Make(10, 10);
  std::vector<bool> calls;
  o->MoveNode(engine::Vector3(30, 0, 10), [&](bool arrived) { calls.push_back(arrived); });
  Step(3);
  o->GetMoveCtrl()->Reset();
  EXPECT_EQ(o->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
  EXPECT_EQ(o->GetMoveCtrl()->GetPreviousStateType(), eMoveType::None);
  Step(3);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
