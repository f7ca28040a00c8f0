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
  template <class T>
  T* MakePlayer() {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = ObjectGuid(501u, HighId::Player).Full;
    data->Job = 1;
    T* p = GPrefabTool::CreateInstance<T>(nullptr, "Simple");
    EXPECT_TRUE(p->Create(data));
    p->OnAllocItem();
    p->ChangeObjectData(data);
    return p;
  }
};

TEST_F(GSimplePlayersTest, ALobbyPlayerNeverSpawnsAndAFieldMovePlayerHoldsItsMoveState) {
  auto* lobby = MakePlayer<GLobbyPlayer>();
  EXPECT_TRUE(lobby->IsLobbyPlayer());
  EXPECT_FALSE(lobby->GetStateCtrl().IsEqualState(ePlayerState::Spawn));
  auto* walker = MakePlayer<GFieldMovePlayer>();
  EXPECT_TRUE(walker->IsFieldMovePlayer());
  walker->ForceMoveState();
  EXPECT_TRUE(walker->GetStateCtrl().IsEqualState(ePlayerState::Move));
}

}  // namespace
