// The avatar's own parts: level subscriptions run once at the first level
// change that reaches them (in the open field only on a real level-up), the
// account values reach the user data, a forced stop ends with a cast; the
// lobby and field-move players.

#include "ui/cards/hand/GUICardMgr.h"
#include "world/GWorldWindows.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkInfo.h"
#include "player/badges/GNewMarkMgr.h"
#include "presentation/camera/GCameraFxCtrl.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/rendering/KavraPostEffect.h"
#include "presentation/signals/GSEvent_AniCamera.h"
#include "world/UIUnitType.h"
#include "startup/GPrefabTool.h"
#include "support/InstantModes.h"
#include "support/RecordingHud.h"
#include "support/PlayingTutorial.h"
#include "world/avatar/GFieldMovePlayer.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/movement/FieldFixture.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"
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
  // The avatar is made once and keeps its subscriptions across the change of mode further down, so
  // the entry for level 10 is carried from the battle field into the open field.
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  std::vector<int> ran;
  // Each action writes its own number, so the vector shows which ones ran, how often and in what
  // order. It is captured by reference and has to outlive the level changes below.
  avatar->StartSubscribeLv(5, [&] { ran.push_back(5); });
  avatar->StartSubscribeLv(7, [&] { ran.push_back(7); });
  // The returned handle names this one action; cancelling needs it together with the level. The
  // number 70 sets it apart from the other action at level 7, which has to survive the
  // cancellation.
  const int other = avatar->StartSubscribeLv(7, [&] { ran.push_back(70); });
  avatar->StartSubscribeLv(10, [&] { ran.push_back(10); });
  avatar->StopSubscribeLv(7, other);
  avatar->StopSubscribeLv(3, other);  // no entry: a warning, nothing changes
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Action does not contain"));
  // From 4 to 8 the change passes 5 and 7 without landing on either, and both run in rising order.
  // Level 10 is not reached, and 70 is missing because it was cancelled.
  avatar->OnChangeLevel(GBagValue{int64_t{4}}, GBagValue{int64_t{8}});
  EXPECT_EQ(ran, (std::vector<int>{5, 7}));
  // Nothing lies between 8 and 9, and the entries for 5 and 7 are used up, so the vector stays at
  // two. The one level still subscribed is 10.
  avatar->OnChangeLevel(GBagValue{int64_t{8}}, GBagValue{int64_t{9}});
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_EQ(avatar->SubscribedLevelCount(), 1u);

  // In the open field a change that is not a real level-up runs nothing.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Level 12 is past 10, but a start from 0 is no level-up here. The entry must also survive this
  // call, since the change from 9 to 12 below still has to run it.
  avatar->OnChangeLevel(GBagValue{int64_t{0}}, GBagValue{int64_t{12}});
  EXPECT_EQ(ran.size(), 2u);
  avatar->OnChangeLevel(GBagValue{int64_t{9}}, GBagValue{int64_t{12}});
  EXPECT_EQ(ran, (std::vector<int>{5, 7, 10}));
}

// The windows the avatar opens, by their class names.
struct ShownWindows : GWorldWindows {
  // Names are kept in call order and the whole list is compared, so a window opened twice or a
  // death window fails a case just as a missing level-up window does.
  std::vector<std::string> shown;
  void ShowDeath() override { shown.emplace_back("GUIWindowDeath"); }
  void ShowLevelUp() override { shown.emplace_back("GUIWindowBattleResultLevelUp"); }
};

TEST_F(GAvatarTest, OnlyARealLevelUpInTheOpenFieldOpensTheLevelUpWindow) {
  auto windows = std::make_shared<ShownWindows>();
  // Bound before the first level change, so that the avatar's calls land in the recorder; the test
  // keeps its own pointer to read the list.
  GWorldWindows::Bind(windows);
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  struct Case {
    eModeType mode;
    int64_t from, to;
    bool tutorial;
    bool opens;
  };
  // The first case is the one that opens the window; the others each break one condition: an old
  // level of 0, a new level of 0, no change at all, a tutorial running, and a mode other than the
  // open field.
  for (const Case& c : {Case{eModeType::OpenField, 9, 10, false, true}, Case{eModeType::OpenField, 0, 10, false, false},
                        Case{eModeType::OpenField, 10, 0, false, false}, Case{eModeType::OpenField, 10, 10, false, false},
                        Case{eModeType::OpenField, 10, 11, true, false},
                        Case{eModeType::BattleField, 11, 12, false, false}}) {
    ASSERT_TRUE(testsupport::EnterInstantMode(c.mode));
    // Set for every case, also to false, so that the tutorial of the fifth case does not carry
    // over into the sixth.
    testsupport::SetGuideTutorialPlaying(c.tutorial);
    windows->shown.clear();
    avatar->OnChangeLevel(GBagValue{c.from}, GBagValue{c.to});
    EXPECT_EQ(windows->shown, c.opens ? std::vector<std::string>{"GUIWindowBattleResultLevelUp"}
                                      : std::vector<std::string>{})
        << c.from << " to " << c.to << (c.tutorial ? " in a tutorial" : "");
  }
}

TEST_F(GAvatarTest, AccountValuesReachTheUserDataAndACastEndsAForcedStop) {
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  // The return value counts the entries that found no taker; 0 means both Gold and Crystal were
  // handled.
  const size_t skipped = avatar->NotifyChangeProperty(GPropertyBag{{"Gold", int64_t{1234}}, {"Crystal", int64_t{56}}});
  EXPECT_EQ(skipped, 0u);
  EXPECT_EQ(GUserDataMgr::Get()->Gold, 1234);
  EXPECT_EQ(GUserDataMgr::Get()->Crystal, 56);
  // The stop is set by hand first, so the false read after the cast can only come from the cast;
  // an empty cast message is enough to end it.
  avatar->SetForceMoveStop(true);
  avatar->OnSpellCast(NDSpellCast{});
  EXPECT_FALSE(avatar->GetMoveCtrl()->GetForceMoveStop());
}

// The battle hand's reasons against playing cards, as the avatar's hooks left them.
int32_t HandReasons() { return GUICardMgr::Get()->AutoFlag().Bits(); }
// These are compared with the whole mask and not tested bit by bit, so an unexpected second reason
// fails the check too.
constexpr int32_t kHandDead = static_cast<int32_t>(GUICardAutoFlag::eDisableCards::Dead);
constexpr int32_t kHandSignal = static_cast<int32_t>(GUICardAutoFlag::eDisableCards::Signal);

class GAvatarHooksTest : public GAvatarTest {
 protected:
  void SetUp() override {
    GAvatarTest::SetUp();
    // The CREATE TABLE text is joined in ahead of the INSERT, because the rows need their table.
    // The two auras differ in AuraType alone: 7001 has 4, 7002 has 2.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      )SQL" + std::string(kAuraTable) + R"SQL(
      INSERT INTO "Spell_Aura" ("ID", "AuraType") VALUES (7001, 4), (7002, 2);)SQL");
  }
  static constexpr const char* kAuraTable = R"SQL(CREATE TABLE "Spell_Aura" ("ID" INT PRIMARY KEY, "AuraDevName" TEXT, "AuraName_Lang" INT,
  "OpenFieldAura" INT, "AuraType" INT, "AuraDetail" INT, "GroupID" INT, "AuraUniqueType" INT,
  "IconName" TEXT, "OneshotEffect" TEXT, "OneshotEffectpos" INT, "OneshotEffectChase" INT,
  "OneshotEffectSound" TEXT, "OneshotString_Lang" INT, "LoopEffect" TEXT, "LoopEffectpos" INT,
  "LoopEffectChase" INT, "LoopEffectSound" TEXT, "EndEffect" TEXT, "EndEffectpos" INT, "EndEffectChase" INT,
  "EndEffectSound" TEXT, "HitEffect" TEXT, "HitEffectGround" TEXT, "HitSound" TEXT, "ShaderEffect" INT,
  "LineEffectUse" INT, "LineEffectType" INT, "LineEffect" TEXT, "LineEffectpos" INT, "EffectRenewal" INT);)SQL";
};

TEST_F(GAvatarHooksTest, TheAvatarsValuesReachTheCardHandAndTheHud) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  // Installed before the avatar is created, since the creation already sends the registration line
  // that is checked below.
  testsupport::RecordingHud& hud = *testsupport::RecordingHud::Install();
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = OwnId();
  data->Job = 1;
  GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(data->ObjectId, data);  // created and spawned
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(HandReasons(), 0);
  const std::string me = std::to_string(OwnId());
  EXPECT_EQ(hud.log, (std::vector<std::string>{"Register Avatar " + me}));
  hud.log.clear();
  // One bag carries four properties, and the log is compared as a whole: one HUD line for each, in
  // the order of the bag. Hp and Mp must arrive in the card hand as well.
  avatar->NotifyChangeProperty(GPropertyBag{{"Hp", int64_t{50}}, {"Mp", int64_t{7}}, {"Exp", int64_t{120}},
                                            {"CombatPoint", int64_t{33}}});
  EXPECT_EQ(GUICardMgr::Get()->CurrentHP, 50);
  EXPECT_EQ(GUICardMgr::Get()->CurrentMP, 7);
  EXPECT_EQ(hud.log, (std::vector<std::string>{"Hp " + me + " 50/0", "Mp " + me + " 7/0", "Exp " + me + " 120",
                                               "CombatPoint " + me + " 33"}));
  GUICardMgr::Get()->OnUpdateRaction(false);
  avatar->OnUpdateSilenced();  // the crowd control silences nothing here: usable again
  EXPECT_EQ(HandReasons(), 0);
  // The hand signals work without event data. Hand_Down sets the Signal reason and Hand_Up takes
  // it back, which leaves the mask at 0.
  avatar->OnSignalEvent(eEventType::Hand_Down, nullptr);
  EXPECT_EQ(HandReasons(), kHandSignal);
  avatar->OnSignalEvent(eEventType::Hand_Up, nullptr);
  EXPECT_EQ(HandReasons(), 0);
  // Calls the hook directly; the next test reaches the card hand by way of Dead().
  avatar->OnDead();
  EXPECT_EQ(HandReasons(), kHandDead);
  EXPECT_EQ(hud.log.back(), "Command Battle_Hide");  // the battle controls go with the avatar
  avatar->GameResultAction(true);
  EXPECT_TRUE(avatar->GetStateCtrl().IsEqualState(ePlayerState::GameResultStart));
}

TEST_F(GAvatarHooksTest, TheAvatarsDeathTurnsThePictureGreyAndReachesTheCardHandOnce) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  GCameraFxCtrl* fx = GGameCameraManager::Get()->m_CameraFxCtrl.Get();
  ASSERT_NE(fx, nullptr);
  Kavra::ImageEffects::KavraPostEffect* post = fx->m_KavraPostFx.Get();
  ASSERT_NE(post, nullptr);
  // The frame has to pass before anyone dies, or the effect's start could wipe out a grey that a
  // death had already set.
  Step();  // the effect's start: grey off
  ASSERT_FALSE(post->useGrayScale());

  // Another player's death leaves the picture alone.
  auto otherData = std::make_shared<GPlayerData>();
  // An id other than OwnId() makes this a different player from the avatar created later.
  otherData->ObjectId = ObjectGuid(78u, 0, HighId::Player).Full;
  otherData->Job = 1;
  otherData->Hp = 100;
  GOtherPlayer* other = GObjectMgr::Get()->CreateOtherPlayer(otherData->ObjectId, otherData);
  ASSERT_NE(other, nullptr);
  other->Dead(nullptr, DamageMotionType::Hit);
  // Makes sure the death really happened; otherwise a picture without grey would prove nothing.
  ASSERT_TRUE(other->GetStateCtrl().IsEqualState(ePlayerState::Dead));
  EXPECT_FALSE(post->useGrayScale());

  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = OwnId();
  data->Job = 1;
  data->Hp = 100;
  GAvatar* avatar = GObjectMgr::Get()->CreateAvatar(data->ObjectId, data);
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(HandReasons(), 0);
  avatar->Dead(nullptr, DamageMotionType::Hit);
  avatar->Dead(nullptr, DamageMotionType::Hit);  // told twice: one death
  EXPECT_TRUE(avatar->GetStateCtrl().IsEqualState(ePlayerState::Dead));
  EXPECT_EQ(HandReasons(), kHandDead);
  EXPECT_TRUE(post->useGrayScale());
  // Revived: the grey fades out over a second.
  ASSERT_TRUE(avatar->GetStateCtrl().Change(ePlayerState::Revive));
  // Forty frames have to outlast the fade, because the grey flag is expected to be off only once
  // it has finished.
  Step(40);
  EXPECT_FALSE(post->useGrayScale());
}

TEST_F(GAvatarHooksTest, OpenFieldBuffsFeedTheBadgeAndCameraCuesWithoutPayloadWarn) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GAvatar* avatar = MakeAvatar(engine::Vector3(5, 0, 5));
  // The same badge entry is read after each aura: 7002 leaves it alone, 7001 marks it new, and the
  // removal of 7001 clears it again.
  GNewMarkInfo* badge = GNewMarkMgr::Get()->GetInfo(NewMarkType::OpenFieldBuff);
  avatar->OnAuraAdd(7002, 0);  // not a buff of the badge's type
  EXPECT_FALSE(badge->IsNew());
  avatar->OnAuraAdd(7001, 0);
  EXPECT_TRUE(badge->IsNew());
  avatar->OnAuraRemove(7001, 0);
  EXPECT_FALSE(badge->IsNew());

  // Unlike the hand signals, this one needs its event data, so a null pointer ends in a warning.
  avatar->OnSignalEvent(eEventType::BlackMode_Start, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Signal Event Data is Null"));
  // With a cue present the call gets past the null check and stops at the next one, that no camera
  // animation is running, which has a warning of its own.
  GSEvent_AniCamera cue;
  avatar->OnSignalEvent(eEventType::AniCamera_End, &cue);  // none running
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "m_AnimationCameraInfo is Null"));
}

}  // namespace

namespace {

// Supplies player records for the creator. The records share one id, and a booster of 0 means that
// the record names none.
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
  // The lookup goes by id, so finding nothing shows that the creator did not register the player
  // under it.
  EXPECT_EQ(GObjectMgr::Get()->Find(lobby->GetObjectID()), nullptr);  // outside the registry

  // A record without booster gets its job's default, written into the record.
  struct Case {
    Type_Job job;
    int32_t booster, expected;
  };
  // With 0 the job decides: 792 for the Magician, 791 for the Assassin, 793 for the Warrior. The
  // last case brings 790 along and keeps it, although its job's default would be 792.
  for (Case c : {Case{Type_Job::Magician, 0, 792}, Case{Type_Job::Assassin, 0, 791}, Case{Type_Job::Warrior, 0, 793},
                 Case{Type_Job::Magician, 790, 790}}) {
    // The pointer is kept because the creator writes the chosen booster into this same record,
    // where it is read back.
    auto data = Record(c.job, c.booster);
    GFieldMovePlayer* walker = creator->CreateFieldMovePlayer(data);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(data->AvatarBooster, c.expected) << static_cast<int>(c.job);
    EXPECT_TRUE(walker->IsFieldMovePlayer());
    EXPECT_TRUE(walker->GetStateCtrl().IsEqualState(ePlayerState::Move));
    // The player state says Move while the move control has no movement under way: the riding pose
    // does not depend on the walker going anywhere.
    EXPECT_EQ(walker->GetMoveCtrl()->GetCurrentStateType(), eMoveType::None);
    EXPECT_FALSE(walker->GetObjectRes()->IsShowShadow());
  }
  // This call takes no record and fills in its own, so the booster, name and Hp below are its
  // fixed values.
  GFieldMovePlayer* tester = creator->TestCreateFieldMovePlayer();
  ASSERT_NE(tester, nullptr);
  auto data = tester->GetData<GPlayerData>();
  EXPECT_EQ(data->AvatarBooster, 90001);
  EXPECT_EQ(data->Name, "0000");
  EXPECT_EQ(data->Hp, 10000);
}

TEST_F(GSimplePlayersTest, AJobWithoutAPlayerRowMakesNoModel) {
  // A null result is not the whole check: the object begun for the player must not stay in the
  // scene either, hence the searches by name after the frame.
  EXPECT_EQ(GSimplePlayerCreator::Get()->CreateLobbyPlayer(Record(Type_Job::None)), nullptr);
  EXPECT_EQ(GSimplePlayerCreator::Get()->CreateFieldMovePlayer(Record(Type_Job::None)), nullptr);
  Step();
  EXPECT_EQ(engine::GameObject::Find("GLobbyPlayer"), nullptr);  // destroyed at the end of the frame
  EXPECT_EQ(engine::GameObject::Find("GFieldMovePlayer"), nullptr);
}

}  // namespace
