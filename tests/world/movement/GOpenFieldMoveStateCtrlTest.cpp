// The open field's long walks: a field change asked only for another field,
// a walk to an NPC of the field from its spawn entry (with the marker, the
// remembered NPC cleared), and nothing without a spawn entry or an NPC.

#include "FieldFixture.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "support/InstantModes.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"
#include "world/npcs/GNpc.h"

namespace {

class GOpenFieldMoveStateCtrlTest : public movetest::FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    ConnectEngine(m_game);
  }
  GOpenFieldMoveStateCtrl& Ctrl() { return *GOpenFieldMoveStateCtrl::Get(); }
};

TEST_F(GOpenFieldMoveStateCtrlTest, AFieldChangeIsAskedOnlyForAnotherField) {
  const int32_t current = GUserDataMgr::Get()->GetCurrentField();
  EXPECT_FALSE(Ctrl().SetField(current));
  EXPECT_TRUE(Ctrl().SetField(current + 100));
  ASSERT_TRUE(StepUntil([&] { return SentCount(OperationCode::MOVE_OPEN_FIELD) == 1; }));
  EXPECT_EQ(Sent(OperationCode::MOVE_OPEN_FIELD)[0].at("FieldId").to_number<int>(), current + 100);
}

TEST_F(GOpenFieldMoveStateCtrlTest, AWalkToAnNpcStartsFromItsSpawnEntryAndForgetsTheRememberedOne) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  Ctrl().AutoMoveToSomeOne();  // nothing remembered
  Ctrl().SetAutoMoveNpc(60002);
  Ctrl().AutoMoveToSomeOne();  // no spawn entry: nothing, still remembered
  EXPECT_EQ(Ctrl().GetAutoMoveNpc(), 60002);
  // The current field's spawn list, as the phase graph's preload fills it.
  Phase::GPhaseFrameMgr::Get()->AddSpawnLocation(60001, engine::Vector3(1, 0, 1));
  Phase::GPhaseFrameMgr::Get()->AddSpawnLocation(60002, engine::Vector3(8, 0, 34));
  Phase::GPhaseFrameMgr::Get()->AddSpawnLocation(60002, engine::Vector3(9, 0, 9));
  Ctrl().AutoMoveToSomeOne();  // no NPC in the field yet
  EXPECT_EQ(Ctrl().GetAutoMoveNpc(), 60002);
  EXPECT_FALSE(avatar->GetArrivalCtrl().HasCallback());

  auto data = GNpc::IndexToNpcData(60002);
  data->X = 8;
  data->Z = 34;
  GNpc* npc = GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
  ASSERT_NE(npc, nullptr);
  Ctrl().AutoMoveToSomeOne();
  EXPECT_EQ(Ctrl().GetAutoMoveNpc(), GOpenFieldMoveStateCtrl::kNoNpc);
  EXPECT_EQ(Ctrl().GetGoal(), engine::Vector3(8, 0, 34));
  EXPECT_TRUE(avatar->GetArrivalCtrl().HasCallback());
  EXPECT_EQ(avatar->GetNpcFindEffectCtrl().GetTarget(), npc);
  ASSERT_TRUE(StepUntil([&] { return SentCount(OperationCode::MOVE_TO_LOCATION) == 1; }));
  // A stop ends the marker.
  avatar->MoveStop(avatar->GetPos(), true);
  EXPECT_EQ(avatar->GetNpcFindEffectCtrl().GetTarget(), nullptr);
}

}  // namespace
