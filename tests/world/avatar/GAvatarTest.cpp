// The avatar's own parts: level subscriptions run once at the first level
// change that reaches them (in the open field only on a real level-up), the
// account values reach the user data, a forced stop ends with a cast; the
// lobby and field-move players.

#include "player/GUserDataMgr.h"
#include "startup/GPrefabTool.h"
#include "support/InstantModes.h"
#include "world/avatar/GFieldMovePlayer.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/movement/FieldFixture.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GSimplePlayerCreator.h"
#include "world/players/states/GPlayerStateCtrl.h"

namespace {

class GAvatarTest : public movetest::FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    EnableLog();
  }
};

TEST_F(GAvatarTest, LevelSubscriptionsRunOnceWhenTheirLevelIsReached) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  std::vector<int> ran;
  avatar->StartSubscribeLv(5, [&] { ran.push_back(5); });
  avatar->StartSubscribeLv(7, [&] { ran.push_back(7); });
  const int other = avatar->StartSubscribeLv(7, [&] { ran.push_back(70); });
  avatar->StartSubscribeLv(10, [&] { ran.push_back(10); });
  avatar->StopSubscribeLv(7, other);
  avatar->StopSubscribeLv(3, other);  // no entry: a warning, nothing changes
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Action does not contain"));
  avatar->OnChangeLevel(GBagValue{int64_t{4}}, GBagValue{int64_t{8}});
  EXPECT_EQ(ran, (std::vector<int>{5, 7}));
  avatar->OnChangeLevel(GBagValue{int64_t{8}}, GBagValue{int64_t{9}});
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(avatar->SubscribedLevelCount(), 1u);

  // In the open field a change that is not a real level-up runs nothing.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  avatar->OnChangeLevel(GBagValue{int64_t{0}}, GBagValue{int64_t{12}});
  EXPECT_EQ(ran.size(), 2u);
  avatar->OnChangeLevel(GBagValue{int64_t{9}}, GBagValue{int64_t{12}});
  EXPECT_EQ(ran, (std::vector<int>{5, 7, 10}));
}

TEST_F(GAvatarTest, AccountValuesReachTheUserDataAndACastEndsAForcedStop) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  const size_t skipped = avatar->NotifyChangeProperty(GPropertyBag{{"Gold", int64_t{1234}}, {"Crystal", int64_t{56}}});
  EXPECT_EQ(skipped, 0u);
  EXPECT_EQ(GUserDataMgr::Get()->Gold, 1234);
  EXPECT_EQ(GUserDataMgr::Get()->Crystal, 56);
  avatar->SetForceMoveStop(true);
  avatar->OnSpellCast(NDSpellCast{});
  EXPECT_FALSE(avatar->GetMoveCtrl()->GetForceMoveStop());
}

}  // namespace

namespace {

class GSimplePlayersTest : public movetest::FieldTest {
 protected:
  static std::shared_ptr<GPlayerData> Record(Type_Job job, int32_t booster = 0) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = ObjectGuid(501u, HighId::Player).Full;
    data->Job = static_cast<int32_t>(job);
    data->AvatarBooster = booster;
    return data;
  }
};

TEST_F(GSimplePlayersTest, ALobbyPlayerNeverSpawnsAndAFieldMovePlayerRidesInItsMoveState) {
  GSimplePlayerCreator* creator = GSimplePlayerCreator::Get();
  GLobbyPlayer* lobby = creator->CreateLobbyPlayer(Record(Type_Job::Warrior));
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsLobbyPlayer());
  EXPECT_FALSE(lobby->GetStateCtrl().IsEqualState(ePlayerState::Spawn));
  EXPECT_EQ(GObjectMgr::Get()->Find(lobby->GetObjectID()), nullptr);  // outside the registry

  // A record without booster gets its job's default, written into the record.
  struct Case {
    Type_Job job;
    int32_t booster, expected;
  };
  for (Case c : {Case{Type_Job::Magician, 0, 792}, Case{Type_Job::Assassin, 0, 791}, Case{Type_Job::Warrior, 0, 793},
                 Case{Type_Job::Magician, 790, 790}}) {
    auto data = Record(c.job, c.booster);
    GFieldMovePlayer* walker = creator->CreateFieldMovePlayer(data);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(data->AvatarBooster, c.expected) << static_cast<int>(c.job);
    EXPECT_TRUE(walker->IsFieldMovePlayer());
    EXPECT_TRUE(walker->GetStateCtrl().IsEqualState(ePlayerState::Move));
    EXPECT_EQ(walker->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
    EXPECT_FALSE(walker->GetObjectRes()->IsShowShadow());
  }
  GFieldMovePlayer* tester = creator->TestCreateFieldMovePlayer();
  ASSERT_NE(tester, nullptr);
  auto data = tester->GetData<GPlayerData>();
  EXPECT_EQ(data->AvatarBooster, 90001);
  EXPECT_EQ(data->Name, "0000");
  EXPECT_EQ(data->Hp, 10000);
}

TEST_F(GSimplePlayersTest, AJobWithoutAPlayerRowMakesNoModel) {
  EXPECT_EQ(GSimplePlayerCreator::Get()->CreateLobbyPlayer(Record(Type_Job::None)), nullptr);
  EXPECT_EQ(GSimplePlayerCreator::Get()->CreateFieldMovePlayer(Record(Type_Job::None)), nullptr);
  Step();
  EXPECT_EQ(engine::GameObject::Find("GLobbyPlayer"), nullptr);  // destroyed at the end of the frame
  EXPECT_EQ(engine::GameObject::Find("GFieldMovePlayer"), nullptr);
}

}  // namespace
