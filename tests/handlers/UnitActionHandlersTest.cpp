// The unit action and movement handlers against the stand-in game server:
// each message reaches the unit it names, its spell control (knocks, pulls and
// rushes move their unit), its crowd control,
// or the movement of the unit itself; a unit that is not there, or is of the
// wrong kind, drops the message.

#include <gmock/gmock.h>

#include "combat/auras/GCrowdCtrl.h"
#include "core/GFormat.h"
#include "handlers/HandlerTest.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/records/CombatMessages.h"
#include "player/GUserDataMgr.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMonster.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/states/GPlayerStateFallDown.h"
#include "world/players/states/ePlayerState.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;

using handlertest::Id;
using handlertest::kFire;
using handlertest::kGoblin;

const uint64_t kMissing = handlertest::kMissingUnit;
// kMe is made the local player's id in SetUp, so its object becomes the avatar, while kOther is
// created as another player.
constexpr uint64_t kMe = 77, kOther = 90;

// Doubled braces are the format's way to write a literal one. Pos(5, 0) gives {"X": 5, "Y": 0,
// "Z": 0, "Heading": 90}, so the second argument is Z and the height stays 0.
std::string Pos(float x, float z) { return GFormat::Format(R"({{"X": {0}, "Y": 0, "Z": {1}, "Heading": 90}})", x, z); }

// The tests share a field of a monster (kGoblin), a minion (kFire), another player and the local
// one. They send a message about one of them and then read that object's position, movement or
// state.
class UnitActionHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    // Set before the objects are created, since this id tells the local player from the others.
    GUserDataMgr::Get()->SetPlayerId(kMe);
    Connect();
    ASSERT_TRUE(Deliver(OperationCode::CREATE_OBJECT, 0,
                        handlertest::CreateObjects({{kGoblin, R"("Hp": 100, "HpMax": 100)"},
                                                    {kFire, R"("Hp": 10)"},
                                                    {kOther, R"("Job": 1, "Hp": 100)"},
                                                    {kMe, R"("Job": 1, "Hp": 100)"}})));
    // Creating the objects may leave lines in the record; each test starts with it empty.
    record.clear();
  }
  GObject* Find(uint64_t id) { return GObjectMgr::Get()->Find(id); }
  // ObjectId names the unit that is moved, not the one that hits. The path runs along X from the
  // origin, so destX alone decides where the target ends.
  std::string Hit(uint64_t attacker, uint64_t target, float destX = 3) {
    return "{\"Attacker\": " + Id(attacker) + ", \"ObjectId\": " + Id(target) + R"(, "MoveSpeed": 8, "CurrPos": )" +
           Pos(0, 0) + ", \"DestPos\": " + Pos(destX, 0) + "}";
  }
  // Steps until the object stands at (x, 0, 0); true when it got there.
  bool ArrivesAt(uint64_t id, float x) {
    // Sixty frames of a thirtieth of a second allow 2 seconds, enough for 16 units at the speed of
    // 8 that Hit sends. The id must be registered, because Find's result is used unchecked.
    for (int i = 0; i < 60 && Find(id)->GetPos() != engine::Vector3{x, 0, 0}; ++i) m_engine->StepFrames(1, 1.0f / 30);
    return Find(id)->GetPos() == engine::Vector3{x, 0, 0};
  }
};

TEST_F(UnitActionHandlersTest, KnocksMoveTheTargetWithOrWithoutTheAttacker) {
  // The destination grows with each knock, 2 and 3 for the first operation, then 4 and 5. A
  // repeated one would let ArrivesAt succeed without the unit moving.
  float dest = 2;
  for (OperationCode op : {OperationCode::UNIT_KNOCKBACK, OperationCode::UNIT_KNOCKDOWN}) {
    SCOPED_TRACE(ToString(op));
    EXPECT_TRUE(Deliver(op, 0, Hit(kGoblin, kFire, dest)));
    EXPECT_TRUE(ArrivesAt(kFire, dest));
    // The attacker has left the field: the target is still knocked, the handler says false.
    EXPECT_FALSE(Deliver(op, 0, Hit(kMissing, kFire, dest + 1)));
    EXPECT_TRUE(ArrivesAt(kFire, dest + 1));
    dest += 2;
  }
}

TEST_F(UnitActionHandlersTest, APullNamesNoAttackerAndARushGoesToTheRushingUnit) {
  // The same missing attacker that makes a knock return false is no failure for a pull.
  EXPECT_TRUE(Deliver(OperationCode::UNIT_PULL, 0, Hit(kMissing, kFire, 5)));
  EXPECT_TRUE(ArrivesAt(kFire, 5));
  // Without a spell in progress the rush starts at once.
  EXPECT_TRUE(Deliver(OperationCode::UNIT_RUSH, 0,
                      "{\"ObjectId\": " + Id(kFire) + R"(, "MoveSpeed": 12, "CurrPos": )" + Pos(5, 0) +
                          ", \"DestPos\": " + Pos(6, 0) + "}"));
  EXPECT_TRUE(ArrivesAt(kFire, 6));
  // The id alone is enough here, as the message is dropped when its unit is not found.
  EXPECT_FALSE(Deliver(OperationCode::UNIT_RUSH, 0, "{\"ObjectId\": " + Id(kMissing) + "}"));
}

TEST_F(UnitActionHandlersTest, TheFlagsGoToACharactersCrowdControlOnly) {
  // The numbers are bit sets: 3 is read back below as Stunned together with KnockDown, and 2048 as
  // PvP.
  EXPECT_TRUE(Deliver(OperationCode::UNIT_FLAGS, 0, "{\"ObjectId\": " + Id(kGoblin) + R"(, "Flags": 3})"));
  EXPECT_TRUE(Deliver(OperationCode::UNIT_FLAGS, 0, "{\"ObjectId\": " + Id(kOther) + R"(, "Flags": 2048})"));
  // A minion is a unit without crowd control.
  EXPECT_FALSE(Deliver(OperationCode::UNIT_FLAGS, 0, "{\"ObjectId\": " + Id(kFire) + R"(, "Flags": 1})"));
  // The minion is found but is of the wrong kind, which logs this text. It is checked before the
  // message for a missing unit, so that one cannot be its source.
  EXPECT_TRUE(Logged("object casting fail."));
  EXPECT_FALSE(Deliver(OperationCode::UNIT_FLAGS, 0, "{\"ObjectId\": " + Id(kMissing) + R"(, "Flags": 1})"));
  // The cast is unchecked, so the lambda may be given only ids of characters, such as the monster
  // and the player here, and not the minion's.
  auto flagsOf = [this](uint64_t id) { return static_cast<GCharacter*>(Find(id))->GetCrowdCtrl()->GetUnitFlags(); };
  EXPECT_EQ(flagsOf(kGoblin), UnitFlags::Stunned | UnitFlags::KnockDown);
  EXPECT_EQ(flagsOf(kOther), UnitFlags::PvP);
}

TEST_F(UnitActionHandlersTest, MovesStopsAndTeleportsReachTheUnitsMovement) {
  GObject* goblin = Find(kGoblin);
  ASSERT_TRUE(Deliver(OperationCode::MOVE_TO_LOCATION, 0,
                      "{\"ObjectId\": " + Id(kGoblin) + ", \"CurrentPos\": " + Pos(0, 0) + ", \"Destination\": " +
                          Pos(5, 5) + "}"));
  EXPECT_EQ(goblin->GetMoveCtrl()->GetCurrentStateType(), eMoveType::Move);

  ASSERT_TRUE(Deliver(OperationCode::MOVE_STRAFE, 0,
                      "{\"ObjectId\": " + Id(kGoblin) + ", \"CurrentPos\": " + Pos(0, 0) + ", \"Destination\": " +
                          Pos(2, 0) + R"(, "MoveFlag": 1, "MoveSpeed": 3})"));
  // The strafe arrives while the walk is still the current state and replaces it without a stop in
  // between.
  EXPECT_EQ(goblin->GetMoveCtrl()->GetCurrentStateType(), eMoveType::MoveStrafe);

  ASSERT_TRUE(Deliver(OperationCode::MOVE_STOP, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"Pos\": " + Pos(1, 1) + "}"));
  // Thirty steps, one second, let any remaining movement finish before the unit is expected to
  // stand still.
  Step(30);
  EXPECT_FALSE(goblin->IsMove());

  // The teleport places the unit at once, without a walk.
  ASSERT_TRUE(Deliver(OperationCode::UNIT_TELEPORT, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"DestPos\": " + Pos(40, -7) + "}"));
  EXPECT_FALSE(goblin->IsMove());
  // No step has run since the message, so the position was set by the handler itself and not
  // reached over frames.
  EXPECT_EQ(goblin->GetPos(), engine::Vector3(40, 0, -7));

  // Each body holds nothing but the id, so a failed lookup must end the handling before positions
  // or times are needed.
  for (OperationCode op : {OperationCode::MOVE_TO_LOCATION, OperationCode::MOVE_STRAFE, OperationCode::MOVE_STOP,
                           OperationCode::MOVE_STICK, OperationCode::UNIT_TELEPORT, OperationCode::UNIT_FALLDOWN}) {
    SCOPED_TRACE(ToString(op));
    EXPECT_FALSE(Deliver(op, 0, "{\"ObjectId\": " + Id(kMissing) + "}"));
  }
  EXPECT_TRUE(Logged("find object fail."));
}

TEST_F(UnitActionHandlersTest, TheServersStopIsAnOrdinaryStopNotAForcedOne) {
  // An ordinary stop corrects the unit only beyond 1.5 from the server's
  // point, a forced one beyond 1: at 1.2 the unit stays where it is.
  GObject* goblin = Find(kGoblin);
  // At (10, 10) the first stop, at X 11.2, is 1.2 away and lies between the two limits; the
  // second, at X 12, is 2 away and beyond both.
  goblin->SetPos(engine::Vector3(10, 0, 10));
  ASSERT_TRUE(Deliver(OperationCode::MOVE_STOP, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"Pos\": " + Pos(11.2f, 10) + "}"));
  EXPECT_EQ(goblin->GetPos(), engine::Vector3(10, 0, 10));
  // The server's point is remembered even when the unit is not corrected to it.
  EXPECT_EQ(goblin->GetServerDest(), engine::Vector3(11.2f, 0, 10));
  EXPECT_FALSE(goblin->IsMove());
  ASSERT_TRUE(Deliver(OperationCode::MOVE_STOP, 0, "{\"ObjectId\": " + Id(kGoblin) + ", \"Pos\": " + Pos(12, 10) + "}"));
  EXPECT_EQ(goblin->GetPos(), engine::Vector3(12, 0, 10));
}

TEST_F(UnitActionHandlersTest, AStickMoveTurnsAnotherPlayerAndLeavesAMonsterAlone) {
  // The tail of a message: it starts with the comma after the id and holds the closing brace, so
  // the caller writes only the opening and the id.
  const std::string stick = R"(, "CurrPos": )" + Pos(1, 1) + R"(, "DirX": 1, "DirY": 0})";
  GObject* other = Find(kOther);
  ASSERT_TRUE(Deliver(OperationCode::MOVE_STICK, 0, "{\"ObjectId\": " + Id(kOther) + stick));
  EXPECT_EQ(other->GetMoveCtrl()->GetCurrentStateType(), eMoveType::OtherMoveJoystick);
  GObject* goblin = Find(kGoblin);
  // The monster's state is read before the message, so the check needs no assumption about which
  // state it starts in. The message still counts as handled.
  const eMoveType before = goblin->GetMoveCtrl()->GetCurrentStateType();
  ASSERT_TRUE(Deliver(OperationCode::MOVE_STICK, 0, "{\"ObjectId\": " + Id(kGoblin) + stick));
  EXPECT_EQ(goblin->GetMoveCtrl()->GetCurrentStateType(), before);
}

TEST_F(UnitActionHandlersTest, AFallDownLastsItsMillisecondsInSeconds) {
  auto* other = dynamic_cast<GOtherPlayer*>(Find(kOther));
  // 1500 ms must become 1.5 s. At 30 steps a second, 42 steps end just before that and 6 more just
  // after, so a wrong unit would fail one of the two checks.
  ASSERT_TRUE(Deliver(OperationCode::UNIT_FALLDOWN, 0, "{\"ObjectId\": " + Id(kOther) + R"(, "DownTime": 1500})"));
  auto* fallDown = dynamic_cast<GPlayerStateFallDown*>(other->GetStateCtrl().GetCurrentState());
  ASSERT_NE(fallDown, nullptr);
  Step(42);  // 1.4 s
  EXPECT_FALSE(fallDown->CanMove());
  Step(6);  // 1.6 s
  EXPECT_TRUE(fallDown->CanMove());
}

TEST_F(UnitActionHandlersTest, ARevivalCountsOnlyForTheLocalPlayer) {
  GUserDataMgr* user = GUserDataMgr::Get();
  // The counter lives in the shared user data, so it is reset before counting.
  user->InitReviveOrderValue();
  // Another player's revival is handled and returns true, but the count stays 0; the local
  // player's then raises it to 1.
  ASSERT_TRUE(Deliver(OperationCode::UNIT_REVIVAL, 0, "{\"ObjectId\": " + Id(kOther) + "}"));
  EXPECT_EQ(user->ReviveOrderValue, 0);
  ASSERT_TRUE(Deliver(OperationCode::UNIT_REVIVAL, 0, "{\"ObjectId\": " + Id(kMe) + "}"));
  EXPECT_EQ(user->ReviveOrderValue, 1);
  // A monster is registered but is not a player, so its revival is refused just like a message
  // without a record, and neither adds to the count.
  EXPECT_FALSE(Deliver(OperationCode::UNIT_REVIVAL, 0, "{\"ObjectId\": " + Id(kGoblin) + "}"));
  EXPECT_FALSE(Deliver(OperationCode::UNIT_REVIVAL, 0, ""));
  EXPECT_EQ(user->ReviveOrderValue, 1);
}

TEST_F(UnitActionHandlersTest, TheAutomaticMoveResumesAndItsNoticeChangesNothing) {
  GMoveCtrl* moves = GAvatar::Get()->GetMoveCtrl();
  // The stop is set through the avatar and read back through its move control. The notice must
  // leave it set even though it says the player is moving automatically; only the resume, which
  // needs no body, lifts it.
  GAvatar::Get()->SetForceMoveStop(true);
  EXPECT_TRUE(Deliver(OperationCode::MOVE_AUTO, 0, R"({"AutoMoving": true})"));
  EXPECT_TRUE(moves->GetForceMoveStop());
  EXPECT_TRUE(Deliver(OperationCode::MOVE_AUTO_RESUME, 0, ""));
  EXPECT_FALSE(moves->GetForceMoveStop());
}

}  // namespace
