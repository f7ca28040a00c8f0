// The local avatar's movement against the stand-in game server: joystick
// moves with their MOVE_STICK cadence, stops at walls and mesh edges, click
// moves and move-to requests walked from the server's own MOVE_TO_LOCATION and
// ended by its MOVE_STOP, and the world-map move. The open field is the
// current mode, so the mesh look-ahead is on and the battle phase always runs.

#include "FieldFixture.h"
#include "engine/physics/Collider.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CombatMessages.h"
#include "support/InstantModes.h"
#include "world/GFieldLayers.h"

namespace {

using nettest::Handler_Test;
using testsupport::ServerReply;

constexpr float kDt = 0.04f;

class GAvatarMoveTest : public movetest::FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ConnectEngine(m_game);
  }

  // The server's movement messages reach the avatar as its handlers pass them.
  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    auto moveTo = std::make_unique<Handler_Test<OperationCode::MOVE_TO_LOCATION>>();
    moveTo->onHandle = [](const KavraResponse& r) {
      auto m = r.Parsing<NDMoveTo>();
      if (m && GAvatar::IsCreated()) GAvatar::Get()->Move(m->CurrentPos, m->Destination);
    };
    auto stop = std::make_unique<Handler_Test<OperationCode::MOVE_STOP>>();
    stop->onHandle = [](const KavraResponse& r) {
      auto m = r.Parsing<NDMoveStop>();
      if (m && GAvatar::IsCreated()) GAvatar::Get()->MoveStop(m->Pos, false);
    };
    set.push_back(std::move(moveTo));
    set.push_back(std::move(stop));
    return set;
  }

  // One frame of a held stick: the physics step's look-ahead, then the frame's input.
  void Hold(GAvatar* avatar, const engine::Vector2& stick, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1, kDt);
      avatar->CheckJoystickMove(stick);
      avatar->JoystickMove(stick);
    }
  }
  bool WaitFor(OperationCode op, size_t count) {
    return StepUntil([&] { return SentCount(op) >= count; });
  }
  // The server walks every requested move at once.
  void ServerEchoesMoves() {
    m_game.Script(static_cast<int16_t>(OperationCode::MOVE_TO_LOCATION), [](const testsupport::ServerFrame& f) {
      return std::vector<ServerReply>{{static_cast<int16_t>(OperationCode::MOVE_TO_LOCATION), 0, f.body}};
    });
  }
  static NDMoveTo ReadMoveTo(const boost::json::object& body) {
    NDMoveTo m;
    std::string error;
    EXPECT_EQ(protojson::ReadRecord(boost::json::serialize(body), protojson::RecordTypeOf<NDMoveTo>(), &m, &error),
              protojson::ReadStatus::Record)
        << error;
    return m;
  }
};

// Pushing the stick up moves away from the camera (north); the stick's x
// points to the screen's left.
const engine::Vector2 kUp(0, 1);
const engine::Vector2 kRight(-1, 0);
const engine::Vector2 kDown(0, -1);

TEST_F(GAvatarMoveTest, AHeldStickMovesAtOnceAndReportsOnChangesAndEveryHalfSecond) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  const engine::Vector3 start = avatar->GetPos();
  avatar->JoyMoveStart();
  EXPECT_EQ(avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveJoystick);
  Hold(avatar, kUp, 30);  // 1.2 s: reports in frames 1, 15 and 29
  EXPECT_NEAR(avatar->GetPos().z - start.z, 30 * 5 * kDt, 0.01f);
  EXPECT_NEAR(avatar->GetPos().x, start.x, 1e-4f);
  Hold(avatar, kRight, 1);  // a change reports at once
  avatar->JoyMoveEnd();
  ASSERT_TRUE(WaitFor(OperationCode::MOVE_STOP, 1));
  EXPECT_EQ(avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);

  const auto sticks = Sent(OperationCode::MOVE_STICK);
  ASSERT_EQ(sticks.size(), 4u);
  // The direction is the camera's flattened forward, not normalised.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(Num(sticks[i].at("DirX")), 0, 1e-4f);
    EXPECT_NEAR(Num(sticks[i].at("DirY")), 0.7071f, 1e-3f);
  }
  EXPECT_NEAR(Num(sticks[3].at("DirX")), 1, 1e-4f);
  EXPECT_NEAR(Num(sticks[3].at("DirY")), 0, 1e-4f);
  // Each report carries the position before that frame's step.
  const float step = 5 * kDt;
  EXPECT_NEAR(Pos(sticks[0].at("CurrPos")).z, start.z, 1e-4f);
  EXPECT_NEAR(Pos(sticks[1].at("CurrPos")).z, start.z + 14 * step, 1e-3f);
  EXPECT_NEAR(Pos(sticks[2].at("CurrPos")).z, start.z + 28 * step, 1e-3f);
  EXPECT_EQ(Pos(Sent(OperationCode::MOVE_STOP)[0].at("Pos")), avatar->GetPos());
}

TEST_F(GAvatarMoveTest, AWallOrTheMeshEdgeAheadStopsTheStickWithOneStop) {
  // A wall standing in the open, the mesh running on under it.
  engine::GameObject* wall = engine::GameObject::Create("Fence");
  wall->SetLayer(GFieldLayers::BG_Collision_Wall);
  auto* box = wall->AddComponent<engine::BoxCollider>();
  box->center = engine::Vector3(12, 1.5f, 5);
  box->size = engine::Vector3(0.2f, 3, 6);
  struct Case {
    const char* what;
    engine::Vector3 start;
    engine::Vector2 blocked, free;
    float limit;  // along the blocked way
  };
  const Case cases[] = {
      {"a wall", {9, 0, 5}, kRight, kUp, 11.0f},
      {"the field's edge", {5, 0, 3}, kDown, kUp, -1.2f},
  };
  size_t stops = 0, sticks = 0;
  for (const Case& c : cases) {
    GAvatar* avatar = MakeAvatar(c.start);
    avatar->JoyMoveStart();
    Hold(avatar, c.blocked, 60);
    const engine::Vector3 p = avatar->GetPos();
    EXPECT_LT(c.blocked.x != 0 ? p.x : -p.z, c.limit + 5 * kDt) << c.what;
    EXPECT_TRUE(WaitFor(OperationCode::MOVE_STOP, ++stops)) << c.what;
    const size_t sent = SentCount(OperationCode::MOVE_STICK);
    EXPECT_GT(sent, sticks) << c.what;
    Hold(avatar, c.blocked, 20);  // still blocked: nothing more
    EXPECT_EQ(avatar->GetPos(), p) << c.what;
    // Free again: it moves and reports the new way at once.
    Hold(avatar, c.free, 3);
    EXPECT_GT(avatar->GetPos().z, p.z) << c.what;
    EXPECT_TRUE(WaitFor(OperationCode::MOVE_STICK, sent + 1)) << c.what;
    sticks = sent + 1;
    avatar->GetMoveCtrl()->Reset();
    GObjectMgr::Get()->Clear(true);
  }
  Step(10);
  EXPECT_EQ(SentCount(OperationCode::MOVE_STOP), stops);
}

TEST_F(GAvatarMoveTest, ACardInUseKeepsTheStickStillAfterOneStop) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  avatar->JoyMoveStart();
  avatar->SetForceMoveStop(true);
  const engine::Vector3 p = avatar->GetPos();
  Hold(avatar, kUp, 20);
  EXPECT_EQ(avatar->GetPos(), p);
  ASSERT_TRUE(WaitFor(OperationCode::MOVE_STOP, 1));
  Step(5);
  EXPECT_EQ(SentCount(OperationCode::MOVE_STOP), 1u);
  EXPECT_EQ(SentCount(OperationCode::MOVE_STICK), 0u);
}

TEST_F(GAvatarMoveTest, AClickMoveAsksOnceAndWalksTheServersMoveUnderItsMarker) {
  ServerEchoesMoves();
  GAvatar* avatar = MakeAvatar(engine::Vector3(10, 0, 20));
  avatar->MoveWait(engine::Vector3(20, 0, 35));  // beyond the wall's end
  EXPECT_EQ(avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveWait);
  EXPECT_TRUE(avatar->GetArrivalEffect().IsMove());
  ASSERT_TRUE(StepUntil([&] { return avatar->GetMoveCtrl()->GetCurrentStateType() == eMoveType::Move; }));
  ASSERT_TRUE(StepUntil([&] { return !avatar->IsMove(); }, std::chrono::milliseconds(5000)));
  EXPECT_NEAR(avatar->GetPos().x, 20, 0.3f);
  EXPECT_NEAR(avatar->GetPos().z, 35, 0.3f);
  EXPECT_FALSE(avatar->GetArrivalEffect().IsMove());  // removed within 0.8 of the point
  const auto asks = Sent(OperationCode::MOVE_TO_LOCATION);
  ASSERT_EQ(asks.size(), 1u);
  const NDMoveTo ask = ReadMoveTo(asks[0]);
  EXPECT_EQ(static_cast<engine::Vector3>(ask.Destination), engine::Vector3(20, 0, 35));
  EXPECT_EQ(static_cast<engine::Vector3>(ask.CurrentPos), engine::Vector3(10, 0.2f, 20));

  // Points off the mesh are not walked to.
  avatar->MoveWait(engine::Vector3(20, 0, 10));
  EXPECT_EQ(avatar->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
}

TEST_F(GAvatarMoveTest, AMoveToCallsBackOnArrivalAtTheServersStop) {
  ServerEchoesMoves();
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  const engine::Vector3 here = avatar->transform()->position();
  int near = 0, far = 0, first = 0;
  // Within 3 units: at once, and nothing is sent.
  avatar->MoveArrivedEvent(here + engine::Vector3(3, 0, 0), [&] { ++near; });
  EXPECT_EQ(near, 1);
  // Two requests: only the second one's callback is kept.
  avatar->MoveArrivedEvent(engine::Vector3(5, 0, 20), [&] { ++first; });
  avatar->MoveArrivedEvent(here + engine::Vector3(3.01f, 0, 0) + engine::Vector3(0, 0, 12), [&] { ++far; });
  ASSERT_TRUE(WaitFor(OperationCode::MOVE_TO_LOCATION, 2));
  const NDMoveTo ask = ReadMoveTo(Sent(OperationCode::MOVE_TO_LOCATION)[1]);
  const engine::Vector3 destination = ask.Destination;
  EXPECT_EQ(destination, avatar->GetArrivalCtrl().GetDestination());  // exactly what was sent
  // Aimed 2 short of the target on the avatar's side, give or take the radius
  // of 1 the walkable point is picked in.
  const engine::Vector3 target = here + engine::Vector3(3.01f, 0, 12);
  const engine::Vector3 towardAvatar = (here - target).normalized();
  EXPECT_NEAR(engine::Vector3::Dot(destination - target, towardAvatar), 2, 1.0f);
  EXPECT_LE(engine::Vector3::Distance(destination, target + towardAvatar * 2), 1.0f + 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return avatar->GetMoveCtrl()->GetCurrentStateType() == eMoveType::Move; }));
  ASSERT_TRUE(StepUntil([&] { return !avatar->IsMove(); }, std::chrono::milliseconds(5000)));
  EXPECT_EQ(far, 0);
  // The server's stop where the walk ended.
  const engine::Vector3 end = avatar->GetPos();
  const std::string body = R"({"ObjectId": 0, "Pos": {"X": )" + std::to_string(end.x) + R"(, "Y": )" +
                           std::to_string(end.y) + R"(, "Z": )" + std::to_string(end.z) + R"(, "Heading": 0}})";
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(OperationCode::MOVE_STOP), 0, body));
  ASSERT_TRUE(StepUntil([&] { return far == 1; }));
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(avatar->GetArrivalCtrl().HasCallback());

  // A joystick touch drops a pending callback.
  avatar->MoveArrivedEvent(engine::Vector3(5, 0, 30), [&] { ++first; });
  avatar->JoystickMove(kUp);
  avatar->MoveStop(avatar->GetPos(), false);
  EXPECT_EQ(first, 0);
}

TEST_F(GAvatarMoveTest, TheWorldMapMoveWalksToTheNearestWalkablePointWithinSixty) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  engine::Vector2 far(110, 110);
  EXPECT_FALSE(avatar->MapRegionSelectMove(far));
  engine::Vector2 beyond(20, 90);  // 50 past the field's north edge
  ASSERT_TRUE(avatar->MapRegionSelectMove(beyond));
  EXPECT_NEAR(beyond.y, 39.5f, 0.4f);
  ASSERT_TRUE(WaitFor(OperationCode::MOVE_TO_LOCATION, 1));
  const auto asks = Sent(OperationCode::MOVE_TO_LOCATION);
  ASSERT_EQ(asks.size(), 1u);
  const NDMoveTo ask = ReadMoveTo(asks[0]);
  EXPECT_NEAR(ask.Destination.Z, 39.5f, 0.4f);
}

}  // namespace
