// The stage-entry lobby: the GM window on the server's clock, the candidates,
// start readiness, updates of other leaders, declined invitations, the
// reserved difficulty and the member list; the raid record and the times
// since a raid's last entry.

#include <gmock/gmock.h>

#include "support/FieldAutoPlay.h"
#include "core/ObjectArray.h"
#include "stage/GStageWindows.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_EntryMember.h"
#include "masterdata/types/Type_EntryMemberStatus.h"
#include "net/KavraEngine.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "player/social/GPartyMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/WorldFixture.h"
#include "support/PlayingTutorial.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Op = OperationCode;
using Member = Type_EntryMember;
using Status = Type_EntryMemberStatus;

// Builds a lobby member as the messages carry it, with type and status as plain integers. The
// default job 1 is the job the local player has in SetUp.
GStageEntryMember M(uint32_t id, Member type, Status status, int32_t job = 1) {
  GStageEntryMember m;
  m.MemberId = id;
  m.MemberType = static_cast<int32_t>(type);
  m.MemberStatus = static_cast<int32_t>(status);
  m.MemberJob = job;
  return m;
}

class StageEntryTest : public testsupport::WorldTest, public GStageWindows {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The rows added here serve particular cases. NPC 60020 is the castle that takes GM characters
    // at any hour, 60021 names open field 9999, which has no area, and 60022 leads to a raid. NPC
    // 60002, which most tests use, is not among them and comes from the SQL files.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql",
                       "masterdata/quest_spell_reward_store.sql"},
                      R"SQL(
      INSERT INTO "Field" ("ID", "StageName", "FieldType", "ScenarioField", "Difficulty") VALUES
        (10014, 'StoneDesert_Hard', 2, 1, 2), (10015, 'StoneDesert_Hell', 2, 1, 3),
        (10060, 'LostCastle_Stage1', 2, 6, 1);
      INSERT INTO "Npc" ("ID", "DevName", "NPCType", "OpenFiedID", "FieldNormal", "FieldHard", "FieldHell")
        VALUES (60020, 'Npc_Castle', 2, 1002, 10060, 10014, 10015), (60021, 'Npc_NoArea', 2, 9999, 10011, 0, 0),
               (60022, 'Npc_Raid', 2, 1001, 30001, 0, 0);
    )SQL");
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    // From here on the lobby's window requests reach this fixture.
    GStageWindows::Borrow(*this);
    me.data.Job = 1;
    me.data.Level = 10;
    ASSERT_NE(me.Make(), nullptr);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, game));
  }
  void TearDown() override {
    // Reading from the connection ends before the world is torn down.
    testsupport::EndMainThreadReads();
    WorldTest::TearDown();
  }
  static GEntryCommonStageMgr* Lobby() { return GEntryCommonStageMgr::Get(); }
  // The date is fixed, so tests vary only the hour and minute. ARaidsTimeRunsFromItsLastEntry uses
  // the same date for its entry time.
  static void ServerTime(int hour, int minute) {
    GTimeScheduler::Get()->Initialize(engine::DateTime(2026, 12, 28, hour, minute, 0));
  }
  // The op codes the client sent since the last call, as names.
  std::vector<std::string> Sent() {
    // Reading consumes: `seen` moves past every message received, so the next call returns only
    // newer ones. The login message is left out of the names but still counted in `seen`, since it
    // is an index into all messages.
    std::vector<std::string> out;
    const auto frames = game.Messages();
    for (size_t i = seen; i < frames.size(); ++i)
      if (frames[i].opCode != static_cast<int16_t>(Op::LOGIN_AUTH))
        out.push_back(ToString(static_cast<Op>(frames[i].opCode)));
    seen = frames.size();
    return out;
  }
  // Waits until the server holds `count` messages beyond those already consumed, then returns all
  // the new ones, so an extra message shows up in the comparison too.
  std::vector<std::string> SentAfter(size_t count) {
    game.WaitForMessages(seen + count);
    return Sent();
  }
  // Keeps the lobby's own order, so comparing against a list checks the order of the candidates as
  // well.
  std::vector<uint32_t> CandidateIds() const {
    std::vector<uint32_t> ids;
    for (const GStageEntryMember& m : Lobby()->GetMembers()) ids.push_back(m.MemberId);
    return ids;
  }
  NDStageEntryUpdate Update(uint64_t leader, std::vector<GStageEntryMember> members) {
    NDStageEntryUpdate u;
    u.Leader = leader;
    u.Members = std::move(members);
    return u;
  }

  // --- seams
  void ShowWindow(std::string_view w, const ObjectArray&) { windows.push_back("Show " + std::string(w)); }
  void CloseWindow(std::string_view w) { windows.push_back("Close " + std::string(w)); }
  bool IsWindowVisible(std::string_view w) { return visible == w; }
  // The stage's windows, written as the same lines; `visible` names the one open.
  bool CoversPartyInvite() override {
    return visible == "GUICardDeck_MainWindow" || visible == "GUIEntryCommonWindow" ||
           visible == "GUIRaidEntryWindow" || visible == "GUIWindowTrainMode";
  }
  bool IsStageEntryVisible() override { return visible == "GUIEntryCommonWindow"; }
  bool IsRaidEntryVisible() override { return visible == "GUIRaidEntryWindow"; }
  void CloseEntryPopup() override { CloseIfOpen("GUIEntryCommonPopUpWindow"); }
  void ShowStageInvite(const StageInviteArgs&) override { windows.push_back("Show GUISocialPartyBattlePopUp"); }
  void CloseStageInvite() override { CloseIfOpen("GUISocialPartyBattlePopUp"); }
  void FadeRaidMenu() override { windows.push_back("Show GUIRaidMenuWindow"); }
  // Notes a close only for the window named by `visible` and leaves `visible` unchanged, so a test
  // that goes on afterwards clears it itself.
  void CloseIfOpen(const std::string& w) {
    if (visible == w) windows.push_back("Close " + w);
  }

  testsupport::StandInGameServer game;
  size_t seen = 0;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
  std::vector<std::string> windows;
  std::string visible;
};

TEST_F(StageEntryTest, GmCharactersJoinInTheEveningOnTheLostCastleOrByTheEventSwitch) {
  struct Case {
    const char* name;
    int hour, minute;
    int32_t npc;
    bool event;
    bool gm;
  };
  // The pairs around 18:00 and 22:00 show that the evening includes its first minute and excludes
  // its last: 21:59 still counts, 22:00 does not. The last two cases repeat 22:00, so only the
  // castle or the switch can let the GM characters in.
  const Case cases[] = {
      {"17:59", 17, 59, 60002, false, false}, {"18:00", 18, 0, 60002, false, true},
      {"21:59", 21, 59, 60002, false, true},  {"22:00", 22, 0, 60002, false, false},
      {"22:00, the lost castle", 22, 0, 60020, false, true},
      {"22:00, the event switch", 22, 0, 60002, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clock and switch are set before InitLeader, because the candidate list checked below is
    // already filled when it returns.
    ServerTime(c.hour, c.minute);
    Lobby()->SetUseGM(c.event);
    Lobby()->InitLeader(DBC_Npc::GetById(c.npc), eModeType::BattleField);
    EXPECT_EQ(Lobby()->CanUseGM(), c.gm);
    // Level 10, a warrior: the mage (1) and the assassin (2) of the table.
    EXPECT_EQ(CandidateIds(), (c.gm ? std::vector<uint32_t>{1, 2} : std::vector<uint32_t>{}));
  }
  // Turned off so that only the hour admits GM characters in the next part.
  Lobby()->SetUseGM(false);
  // A level without two GM rows of other jobs: none, and the warning.
  me.data.Level = 11;
  // 19:00 lies within the evening, so the empty list below comes from the table having no fitting
  // rows for level 11 and not from the clock.
  ServerTime(19, 0);
  // Drops earlier output, so the warning checked below can only come from the InitLeader call that
  // follows.
  m_console->Clear();
  Lobby()->InitLeader(DBC_Npc::GetById(60002), eModeType::BattleField);
  EXPECT_THAT(CandidateIds(), IsEmpty());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_System_GmCharacter is wrong"));
}

TEST_F(StageEntryTest, CandidatesAreTheOthersOfThePartyAndTheAccountButOnlyThePartyForARaid) {
  // Noon keeps the GM characters out, so every candidate below comes from the party or the
  // account.
  ServerTime(12, 0);
  auto party = std::make_shared<NDGroupUpdate>();
  // Player 77 is the local player, listed in the party as it is in the account further down; both
  // entries must be left out.
  party->Members = {NDGroupMemberInfo{"나", 77, 10, 1, 0}, NDGroupMemberInfo{"Bren", 501, 12, 2, 7001}};
  GPartyMgr::Get()->GetPartyCtrl().FullUpdate(party);
  GUserDataMgr* user = GUserDataMgr::Get();
  auto alt = std::make_shared<PlayerDispData>();
  alt->PlayerId = 78;
  alt->Name = "Alt";
  auto gone = std::make_shared<PlayerDispData>();
  gone->PlayerId = 79;
  gone->DeletedTime = GDateTime::UtcNow();
  auto self = std::make_shared<PlayerDispData>();
  self->PlayerId = 77;
  for (const auto& c : {alt, gone, self}) user->AddPlayerData(c);

  Lobby()->InitLeader(DBC_Npc::GetById(60002), eModeType::BattleField);
  // Party members come before account characters. Of the account's three, 79 is dropped as deleted
  // and 77 as the player itself, which leaves 78.
  EXPECT_EQ(CandidateIds(), (std::vector<uint32_t>{501, 78}));
  EXPECT_EQ(Lobby()->GetMembers()[0].MemberArmor, 7001);
  EXPECT_EQ(Lobby()->GetMembers()[0].MemberType, static_cast<int32_t>(Member::Group));
  EXPECT_EQ(Lobby()->GetMembers()[1].MemberType, static_cast<int32_t>(Member::Account));
  // No difficulty has been chosen yet, so there is no field and the id is -1. Choosing Hard then
  // gives 10014, one of the field rows added in SetUp.
  EXPECT_EQ(Lobby()->GetCurFieldID(), -1);
  Lobby()->SetDifficulty(Type_DifficultyBattle::Hard);
  EXPECT_EQ(Lobby()->GetCurFieldID(), 10014);
  ASSERT_NE(Lobby()->GetLastMember(), nullptr);

  Lobby()->InitLeader(DBC_Npc::GetById(60022), eModeType::RaidField);
  EXPECT_EQ(CandidateIds(), (std::vector<uint32_t>{501}));
  EXPECT_EQ(Lobby()->GetLastMember(), nullptr);
  // An NPC whose open field has no area: logged, the lobby as it was.
  Lobby()->InitLeader(DBC_Npc::GetById(60021), eModeType::BattleField);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Map_Area does not exist Id : 9999"));
  // The mode is still that of the raid lobby opened before, which shows that the failed call did
  // not replace it.
  EXPECT_EQ(Lobby()->LeaderEntryMode(), eModeType::RaidField);
}

// Each case feeds one update led by the local player and then starts. A refusal does not hold up
// the start, but a member who is preparing or has no state turns it into a cancel with a message
// box.
TEST_F(StageEntryTest, TheLeaderStartsOnlyWhenEveryMemberThatHasNotRefusedIsReady) {
  const uint64_t leader = me.objectId;
  struct Case {
    const char* name;
    std::vector<GStageEntryMember> members;
    std::vector<std::string> sent;
    bool box;
  };
  const std::vector<Case> cases = {
      {"one refused, one ready, the leader ready",
       {M(77, Member::Player, Status::Ready), M(501, Member::Group, Status::Reject), M(502, Member::Group, Status::Ready)},
       {"STAGE_ENTRY_START"}, false},
      {"one preparing",
       {M(77, Member::Player, Status::Ready), M(501, Member::Group, Status::Preparing)}, {"STAGE_ENTRY_CANCEL"}, true},
      {"one without a state", {M(77, Member::Player, Status::Ready), M(501, Member::Group, Status::None)},
       {"STAGE_ENTRY_CANCEL"}, true},
  };
  Lobby()->InitLeader(DBC_Npc::GetById(60002), eModeType::BattleField);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the previous case's update, so each case is judged on its own members.
    Lobby()->DataClear();
    NDStageEntryUpdate u = Update(leader, c.members);
    ASSERT_TRUE(Lobby()->Recv_Update(&u, 0));
    // Consumes whatever was sent before, so SentAfter below waits for the answer to Send_Start
    // itself.
    Sent();
    const size_t boxesBefore = boxes->History().size();
    Lobby()->Send_Start();
    EXPECT_EQ(SentAfter(1), c.sent);
    EXPECT_EQ(boxes->History().size() > boxesBefore, c.box);
    if (c.box) { EXPECT_EQ(boxes->History().back().message, "모든 멤버가 준비되지 않았습니다. 다시 시도해주세요."); }
  }
  // Without an update: the box and a cancel; a member who is not the leader sends nothing.
  Lobby()->DataClear();
  Lobby()->Send_Start();
  EXPECT_EQ(SentAfter(1), std::vector<std::string>{"STAGE_ENTRY_CANCEL"});
  EXPECT_EQ(boxes->History().back().message, "진입 정보가 없습니다. 다시 시도해주세요.");
  // Leader 9000 is somebody else, so the update is taken but Send_Start stays silent, without even
  // a cancel, although the only member is ready.
  NDStageEntryUpdate foreign = Update(9000, {M(77, Member::Group, Status::Ready)});
  ASSERT_TRUE(Lobby()->Recv_Update(&foreign, 0));
  Lobby()->Send_Start();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(StageEntryTest, AnUpdateOfAnotherLeaderIsIgnoredTheFirstAfterAnInvitationIsTaken) {
  int acted = 0;
  // With the lobby cleared no leader is known, so the first update is accepted and fixes the
  // leader at 9000. The one from 9100 is then refused.
  Lobby()->DataClear();
  Lobby()->UpdateAct = [&] { ++acted; };
  NDStageEntryUpdate first = Update(9000, {});
  NDStageEntryUpdate other = Update(9100, {});
  EXPECT_TRUE(Lobby()->Recv_Update(&first, 0));
  EXPECT_FALSE(Lobby()->Recv_Update(&other, 0));
  EXPECT_TRUE(Lobby()->Recv_Update(&first, 0));
  // UpdateAct ran for the two accepted updates and not for the refused one.
  EXPECT_EQ(acted, 2);
  EXPECT_FALSE(Lobby()->AmILeader());
  // The leader cancels: the member hears it, the pop-ups close, the lobby is cleared.
  const size_t shown = boxes->History().size();
  // Makes the invitation the open window, so closing it is recorded. The entry pop-up is not open
  // and therefore leaves no line.
  visible = "GUISocialPartyBattlePopUp";
  EXPECT_TRUE(Lobby()->Recv_Cancel(0));
  visible.clear();
  EXPECT_EQ(Lobby()->GetUpdateInfo(), nullptr);
  EXPECT_EQ(boxes->History().size(), shown + 1);
  EXPECT_THAT(windows, ElementsAre("Close GUISocialPartyBattlePopUp"));
  // After sending ready, only the own lobby's updates count.
  Lobby()->InitLeader(DBC_Npc::GetById(60002), eModeType::BattleField);
  // Sending ready ties the lobby to the local player: the update from 9000, accepted earlier, is
  // now refused, and only one led by me.objectId gets through.
  Lobby()->Send_Ready();
  EXPECT_EQ(SentAfter(1), std::vector<std::string>{"STAGE_ENTRY_READY"});
  EXPECT_FALSE(Lobby()->Recv_Update(&first, 0));
  NDStageEntryUpdate mine = Update(me.objectId, {M(77, Member::Player, Status::Ready)});
  EXPECT_TRUE(Lobby()->Recv_Update(&mine, 0));
  EXPECT_TRUE(Lobby()->AmILeader());
  // An error answer clears the lobby.
  EXPECT_FALSE(Lobby()->Recv_Update(&mine, 1300));
  EXPECT_EQ(Lobby()->GetUpdateInfo(), nullptr);
}

TEST_F(StageEntryTest, ABusyPlayerDeclinesAnInvitationAtOnce) {
  NDStageJoinRequest invite;
  invite.Leader = 9000;
  invite.Name = "Bren";
  invite.FieldId = 10011;
  struct Case {
    const char* name;
    std::string visible;
    bool autoPlay, tutorial;
  };
  // Each row sets a single reason for being busy and leaves the others off, so every reason must
  // be enough to decline by itself.
  const Case busy[] = {{"the deck window", "GUICardDeck_MainWindow", false, false},
                       {"the entry window", "GUIEntryCommonWindow", false, false},
                       {"the raid entry window", "GUIRaidEntryWindow", false, false},
                       {"the training window", "GUIWindowTrainMode", false, false},
                       {"auto play", "", true, false},
                       {"a tutorial", "", false, true}};
  for (const Case& c : busy) {
    SCOPED_TRACE(c.name);
    visible = c.visible;
    testsupport::SetFieldAutoPlay(c.autoPlay);
    testsupport::SetGuideTutorialPlaying(c.tutorial);
    // Starting the tutorial sends a message of its own. It is consumed here, so that the check
    // after the invitation sees only the cancel.
    if (c.tutorial) { EXPECT_EQ(SentAfter(1), std::vector<std::string>{"TUTORIAL_LOG"}); }
    windows.clear();
    EXPECT_FALSE(Lobby()->Recv_JoinRequest(&invite, 0));
    EXPECT_EQ(SentAfter(1), std::vector<std::string>{"STAGE_JOIN_CANCEL"});
    EXPECT_THAT(windows, IsEmpty());
  }
  // All three kinds of reason are removed, so the same invitation is now accepted and its pop-up
  // shown.
  visible.clear();
  testsupport::SetFieldAutoPlay(false);
  testsupport::SetGuideTutorialPlaying(false);
  EXPECT_TRUE(Lobby()->Recv_JoinRequest(&invite, 0));
  EXPECT_THAT(windows, ElementsAre("Show GUISocialPartyBattlePopUp"));
  // Looks at the first of the cancels sent in the loop: it names the inviting leader and nothing
  // else.
  EXPECT_EQ(game.Bodies(static_cast<int16_t>(Op::STAGE_JOIN_CANCEL)).front(), R"({"Leader":9000})");
}

TEST_F(StageEntryTest, TheReservedDifficultyIsReadOnceAndMembersAreListedOnce) {
  Lobby()->SetReservedLv(Type_DifficultyBattle::Hell);
  EXPECT_EQ(Lobby()->ReservedLv(), Type_DifficultyBattle::Hell);
  // The first read has already reset the reservation, so a second one finds None.
  EXPECT_EQ(Lobby()->ReservedLv(), Type_DifficultyBattle::None);
  Lobby()->InitLeader(DBC_Npc::GetById(60002), eModeType::BattleField);
  Lobby()->AddMember(M(501, Member::Group, Status::None));
  // The same id again is not added, so the count below is 2: members 501 and 1.
  Lobby()->AddMember(M(501, Member::Group, Status::None));
  Lobby()->AddMember(M(1, Member::GM, Status::None, 2));
  EXPECT_EQ(Lobby()->GetMemberCount(), 2);
  EXPECT_TRUE(Lobby()->IsMember(501));
  // This id is 4294967797, whose lower 32 bits are 501. It must not match, so the comparison has
  // to use the whole 64-bit value.
  EXPECT_FALSE(Lobby()->IsMember((uint64_t{1} << 32) | 501));
  // The jobs to preload: ready account and party members, every GM member.
  EXPECT_EQ(Lobby()->GetCurMembersJob(), std::vector<Type_Job>{static_cast<Type_Job>(2)});
  Lobby()->RemoveMember(501);
  EXPECT_EQ(Lobby()->GetMemberCount(), 1);
}

TEST_F(StageEntryTest, ARaidsTimeRunsFromItsLastEntryAndWithoutOneOnlyALevelThatAllowsIt) {
  GEntryRaidMgr* raids = GEntryRaidMgr::Get();
  // Valid indexes run from 0 to size - 1; the values just outside either end give null instead of
  // a row.
  EXPECT_EQ(raids->GetTableInfo(-1), nullptr);
  EXPECT_EQ(raids->GetTableInfo(static_cast<int32_t>(raids->TableInfos.size())), nullptr);
  ServerTime(12, 0);
  // Level 25 lies between the two required levels. With no entry on record, the raid asking for 20
  // answers zero and the one asking for 30 gives no time at all.
  me.data.Level = 25;
  EXPECT_EQ(raids->GetRemainTime(7), engine::TimeSpan::Zero());  // ReqLevel 20
  EXPECT_EQ(raids->GetRemainTime(5), std::nullopt);               // ReqLevel 30
  auto clear = std::make_shared<GStageClearInfo>();
  clear->FieldId = 30002;
  clear->ClearCount = 1;
  // 10:30 against a server clock of 12:00 gives the 90 minutes expected below. The tolerance of
  // one minute allows for the clock running on during the test.
  clear->EntryTime = GDateTime::FromDateTime(engine::DateTime(2026, 12, 28, 10, 30, 0), GDateTime::Kind::Local);
  GUserDataMgr::Get()->UpdateStageClearInfo(clear);
  // The player is still below the required level 30, yet a time comes back: a recorded entry is
  // enough, and the level matters only without one.
  const auto since = raids->GetRemainTime(5);
  ASSERT_TRUE(since.has_value());
  EXPECT_NEAR(since->TotalMinutes(), 90.0, 1.0);
  EXPECT_EQ(raids->GetRemainTime(99), std::nullopt);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Wrong Key DBC: 99"));

  // The menu opens on the answer; an error answer logs and keeps the record.
  windows.clear();
  // This only asks the server for the record. The menu appears when Recv_ClearInfo gets a good
  // answer, so no window is expected before that.
  raids->OpenMenuUI();
  EXPECT_EQ(SentAfter(1), std::vector<std::string>{"STAGE_RAID_INFO"});
  NDStageModeRaid record;
  record.RaidPoint = 40;
  EXPECT_TRUE(raids->Recv_ClearInfo(&record, 0));
  EXPECT_THAT(windows, ElementsAre("Show GUIRaidMenuWindow"));
  // Asks again, so that the failed answer below also meets a menu waiting to open.
  raids->OpenMenuUI();
  windows.clear();
  EXPECT_FALSE(raids->Recv_ClearInfo(nullptr, 1300));
  EXPECT_THAT(windows, IsEmpty());
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "resCode : 1300"));
  ASSERT_NE(raids->GetInfo(), nullptr);
  // The 40 points come from the first, successful answer; the failed one carried no record and did
  // not overwrite them.
  EXPECT_EQ(raids->GetInfo()->RaidPoint, 40);
}

}  // namespace
