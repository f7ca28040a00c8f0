// The social models: the mailbox's expiry order and free sends, the party
// flows (invitations, updates, leaving, kicks), the ranking's display ranks,
// rewards and season text, the friend lists, the guild state and the chat
// views. Requests go to the fixture's recorder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/FieldAutoPlay.h"
#include "engine/DateTime.h"
#include "core/codec/GDateTime.h"
#include "player/PlayerTest.h"
#include "player/social/GChatMgr.h"
#include "player/social/GGuildMgr.h"
#include "player/social/GMailMgr.h"
#include "player/social/GMsnMgr.h"
#include "player/social/GMsnSort.h"
#include "player/social/GPartyMgr.h"
#include "player/social/GRankMgr.h"
#include "stage/GStageWindows.h"
#include "support/PlayingTutorial.h"
#include "ui/bind/GUIDataWindows.h"

namespace {

// Sets the score and leaves Ranking alone: the ranking tests check the Ranking that the code under
// test fills in.
RankInfo RankWithScore(int32_t score) {
  RankInfo rank;
  rank.Score = score;
  return rank;
}

// The local player's id. SetUp gives it to the party controller, the invitations carry it as
// Target, and the expected decline requests show it as Sender 7.
constexpr uint32_t kMe = 7;

class SocialModelsTest : public playertest::PlayerTest {
 protected:
  // The fourth column of each Type_UIGameString row is the key of its text in Lang_UIString_Kor:
  // row 100121 holds 16200002, the join message. The tests compare whole texts with {0} replaced
  // by a name, so changing a text here means changing the expectations too.
  std::string ExtraSql() const override {
    return R"(
      INSERT INTO "Type_UIGameString" VALUES
        (470, 'Title_Notice', '', 16200001, '', 'FFFFFF', 0),
        (100121, 'Party_Social_RequestComplete_PopUp', '', 16200002, '', 'FFFFFF', 0),
        (100126, 'Party_Social_Changed_PopUp', '', 16200003, '', 'FFFFFF', 0),
        (100129, 'Party_Social_PartyLeaveResult_PopUp', '', 16200004, '', 'FFFFFF', 0),
        (100134, 'Party_Social_OnlyMaster_PopUp', '', 16200005, '', 'FFFFFF', 0),
        (100135, 'Party_Social_AlreadyParty_PopUp', '', 16200009, '', 'FFFFFF', 0),
        (23021, 'Ranking_SeasonBreak', '', 16200006, '', 'FFFFFF', 0),
        (23043, 'Ranking_PopUp_SendMail', '', 16200007, '', 'FFFFFF', 0),
        (1000155, 'Error_AlreadyExistName', '', 16200008, '', 'FFFFFF', 0);
      INSERT INTO "Lang_UIString_Kor" VALUES
        (16200001, '알림'), (16200002, '[FFCC00]{0}[-]님이 파티에 참가했습니다.'),
        (16200003, '{0}님이 파티장이 되었습니다.'), (16200004, '{0}님이 파티를 떠났습니다.'),
        (16200005, '파티장만 초대할 수 있습니다.'), (16200006, '시즌 정산 중'),
        (16200007, '우편으로 보상을 보냈습니다.'), (16200008, '이미 받은 보상입니다.'), (16200009, '이미 파티에 있습니다.');)";
  }
  // The popups and the ranking the models ask for, as the typed requests they
  // make; the rest go to the interface's own windows.
  struct DataWindows : GUIDataWindows {
    // Points at the fixture's `windows`. SetUp must set it before a model opens a popup, because
    // the methods below dereference it without a check.
    std::vector<std::string>* log = nullptr;
    // Writes one line such as "party popup send B 2". The id is left out when the request has
    // none, and a mode other than the two named ones is logged as "wait".
    void ShowPartyPopup(const PartyPopupArgs& args) override {
      const char* mode = args.mode == ePartyPopupMode::InitInviteSend   ? "send"
                         : args.mode == ePartyPopupMode::InitInviteRecv ? "received"
                                                                        : "wait";
      log->push_back(std::string("party popup ") + mode + " " + args.name +
                     (args.playerId ? " " + std::to_string(*args.playerId) : ""));
    }
    // The first word tells the two ways of opening apart: "fade" when args.fade is set, "show"
    // otherwise. The type is written as its number, so expectations have to build it with the same
    // cast.
    void ShowRanking(const RankingWindowArgs& args) override {
      log->push_back(std::string(args.fade ? "fade" : "show") + " ranking " + std::to_string(static_cast<int>(args.type)));
    }
  };
  // The windows an invitation must not cover, by the name in `visible`.
  struct StageWindows : GStageWindows {
    // Points at the fixture's `visible`, so a test changes the answer by assigning that string,
    // without binding the windows again.
    const std::string* visible = nullptr;
    // These three names count as covering the invitation. Any other, GUIShopWindow for example,
    // lets the popup through.
    bool CoversPartyInvite() override {
      return *visible == "GUIEntryCommonWindow" || *visible == "GUIRaidEntryWindow" || *visible == "GUIWindowTrainMode";
    }
  };
  void SetUp() override {
    PlayerTest::SetUp();
    dataWindows.log = &windows;
    // dataWindows is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; deleting the member through it would be undefined behaviour.
    GDataWindows::Bind(std::shared_ptr<GDataWindows>(&dataWindows, [](GDataWindows*) {}));
    stageWindows.visible = &visible;
    GStageWindows::Borrow(stageWindows);
    player.Name = "나";
    // Both the player record and the party controller get the name 나, which the leave messages and
    // the SenderName of a decline are expected to show.
    GPartyMgr::Get()->GetPartyCtrl().Initialize(kMe, "나");
  }

  static NDGroupMemberInfo Member(uint32_t id, const std::string& name) {
    NDGroupMemberInfo m;
    m.PlayerId = id;
    m.Name = name;
    return m;
  }
  // The leader's name is made from the id ("L3") and differs from the name in the member list
  // ("C"). The leader message "L3님이..." therefore proves that its text comes from LeaderName and
  // not from Members.
  static std::shared_ptr<NDGroupUpdate> Group(uint32_t leader, std::vector<NDGroupMemberInfo> members) {
    auto g = std::make_shared<NDGroupUpdate>();
    g->LeaderId = leader;
    g->LeaderName = "L" + std::to_string(leader);
    g->Members = std::move(members);
    return g;
  }
  // The messages of the boxes shown since the last call.
  std::vector<std::string> NewBoxes() {
    // Copies the history from m_boxesSeen to the end and then moves the mark there. A call whose
    // result is dropped still has an effect: it skips the boxes shown so far.
    std::vector<std::string> out;
    for (size_t i = m_boxesSeen; i < boxes->History().size(); ++i) out.push_back(boxes->History()[i].message);
    m_boxesSeen = boxes->History().size();
    return out;
  }
  static GPartyMgr& Party() { return *GPartyMgr::Get(); }

  // The window that StageWindows takes to be open. It starts out naming none, so nothing covers an
  // invitation by default.
  std::string visible;
  // Index of the first box in the history that NewBoxes has not returned yet.
  size_t m_boxesSeen = 0;
  DataWindows dataWindows;
  StageWindows stageWindows;
};

// ---------------------------------------------------------------- mail

GMailMessage Mail(int64_t id, std::optional<int64_t> expireMs, int32_t type = 11) {
  GMailMessage m;
  m.EntityId = id;
  // The default type 11 puts a mail in the FriendMail tab; the mail made with type 1 is expected
  // to be missing from it.
  m.MailType = type;
  // Without a value ExpireTime is not assigned at all, and the mailbox lists such a mail ahead of
  // the dated ones.
  if (expireMs) m.ExpireTime = GDateTime::FromUnixMs(*expireMs);
  return m;
}

TEST_F(SocialModelsTest, MailTabsListMailsWithoutExpiryFirstThenTheEarliestAndCountFreeSends) {
  GMailMgr& mail = *GMailMgr::Get();
  int refreshed = 0;
  mail.SetRefreshAction([&](bool) { ++refreshed; });
  // The two numbers are the sends already used, friend mail first and guild mail second. With 4
  // used a free friend mail is left, with 5 used no free guild mail is.
  mail.SetMails({Mail(1, 3000), Mail(2, std::nullopt), Mail(3, 1000), Mail(4, 1000), Mail(5, std::nullopt),
                 Mail(6, 500, 1)},
                4, 5);
  // One SetMails call refreshes once, although the mails belong to two tabs.
  EXPECT_EQ(refreshed, 1);
  std::vector<int64_t> order;
  for (const GMailMessage& m : mail.GetMailList(Type_MailAccount::FriendMail)) order.push_back(m.EntityId);
  // Mails 2 and 5 have no expiry and keep the order they arrived in. Mails 3 and 4 tie at 1000 and
  // keep theirs as well, and mail 1 at 3000 comes last.
  EXPECT_EQ(order, (std::vector<int64_t>{2, 5, 3, 4, 1}));  // mail 6 is of another tab
  EXPECT_TRUE(mail.IsCanFreeMail());  // 4 of 5 used
  EXPECT_FALSE(mail.IsCanFreeGuildMail());
  mail.SetFreeSendMailCount(5);
  EXPECT_FALSE(mail.IsCanFreeMail());

  // A returned list is the caller's; a second list replaces everything.
  std::vector<GMailMessage> mine = mail.GetMailList(Type_MailAccount::FriendMail);
  // Clearing the returned vector must leave the mailbox's own five mails in place.
  mine.clear();
  EXPECT_EQ(mail.GetMailList(Type_MailAccount::FriendMail).size(), 5u);
  mail.SetMails({Mail(9, std::nullopt)}, 0, 0);
  EXPECT_EQ(mail.MailCount(), 1u);
  EXPECT_TRUE(mail.IsCanFreeGuildMail());
}

TEST_F(SocialModelsTest, AMailWithAnAttachmentIsDeletableOnlyOnceTaken) {
  GMailMgr& mail = *GMailMgr::Get();
  GMailMessage gold = Mail(1, std::nullopt);
  gold.Gold = 100;
  mail.SetMails({gold, Mail(2, std::nullopt)}, 0, 0);
  std::vector<bool> flags;
  // Set after SetMails, so `flags` records the refreshes of the calls below and not the one from
  // loading the mails.
  mail.SetRefreshAction([&](bool first) { flags.push_back(first); });
  EXPECT_FALSE(mail.IsCanDelete(1));
  // Mail 2 has no attachment and can be deleted although it is still unread.
  EXPECT_TRUE(mail.IsCanDelete(2));
  EXPECT_TRUE(mail.IsNew(Type_MailAccount::FriendMail));
  mail.SetTakeItem(1);
  mail.SetRead(1);
  mail.SetRead(2);
  EXPECT_TRUE(mail.IsCanDelete(1));
  EXPECT_FALSE(mail.IsNew(Type_MailAccount::FriendMail));
  mail.SetDelete(1);
  mail.SetDelete(1);  // gone: no refresh
  // Five calls follow the new action but four refreshes are recorded: taking and the two reads
  // pass false, the first delete passes true, and the repeated delete passes nothing.
  EXPECT_EQ(flags, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(mail.GetMailByMailId(1), nullptr);
}

// ---------------------------------------------------------------- party

TEST_F(SocialModelsTest, GroupUpdatesShowOneMessageAndStoreTheParty) {
  struct Step {
    std::shared_ptr<NDGroupUpdate> group;
    std::vector<std::string> boxes;
    int members;  // stored afterwards; 0: no party
  };
  // Not in a party: 1 or 4 members, or 3 without me, store nothing.
  Party().Recv_GroupUpdate(Group(kMe, {Member(kMe, "나")}));
  Party().Recv_GroupUpdate(Group(2, {Member(2, "B"), Member(3, "C"), Member(4, "D")}));
  EXPECT_FALSE(Party().GetPartyCtrl().HasParty());
  EXPECT_TRUE(NewBoxes().empty());

  // The steps build on each other, since each update is compared with the party stored by the one
  // before, so they cannot be reordered. In the first one the bytes E2 80 8B are a zero-width
  // space put after the bracket in the name, which keeps "[FF0000]" from being read as a colour
  // tag. The literal is split there because a hex escape would otherwise swallow the following
  // "FF0000" as more digits.
  const Step steps[] = {
      {Group(kMe, {Member(kMe, "나"), Member(2, "B[FF0000]")}), {"[FFCC00]B[\xE2\x80\x8B" "FF0000][-]님이 파티에 참가했습니다."}, 2},
      {Group(2, {Member(kMe, "나"), Member(2, "B"), Member(3, "C")}), {"[FFCC00]C[-]님이 파티에 참가했습니다."}, 3},  // grown and a new leader: join only
      {Group(2, {Member(3, "C"), Member(kMe, "나"), Member(2, "B")}), {}, 3},                                         // same members, other order
      {Group(3, {Member(kMe, "나"), Member(3, "C")}), {"L3님이 파티장이 되었습니다."}, 2},                          // shrunk and a new leader: leader only
      {Group(3, {Member(3, "C")}), {"나님이 파티를 떠났습니다."}, 1},
  };
  for (const Step& s : steps) {
    Party().Recv_GroupUpdate(s.group);
    // Reading the boxes inside the loop ties each message to the step that caused it. An update
    // with the same members in another order must give an empty list.
    EXPECT_EQ(NewBoxes(), s.boxes);
    // The last update leaves me out and is still stored, with one member. The first update of this
    // test also had one member but was ignored, because no party existed then.
    EXPECT_EQ(Party().GetPartyCtrl().GetPartyCnt(), s.members);
  }
  // Compares the pointers, so a copy with equal contents would fail.
  EXPECT_EQ(Party().MyParty(), steps[4].group);  // the record itself is kept
}

TEST_F(SocialModelsTest, AnUpdateBeyondThreeMembersKeepsEveryMemberAndTheJoinMessage) {
  Party().Recv_GroupUpdate(Group(kMe, {Member(kMe, "나"), Member(2, "B"), Member(3, "C")}));
  // Drops the message from joining, so that the next check sees the fourth member's message alone.
  NewBoxes();
  Party().Recv_GroupUpdate(Group(kMe, {Member(kMe, "나"), Member(2, "B"), Member(3, "C"), Member(4, "D")}));
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"[FFCC00]D[-]님이 파티에 참가했습니다."}));
  EXPECT_EQ(Party().GetPartyCtrl().GetPartyCnt(), 4);
  EXPECT_TRUE(Party().GetPartyCtrl().IsMember(4));
  // The server decides the party; the client's own invitation still stops at three.
  EnableLog();
  // The party already has four members here, so the invitation must leave the count as it is and
  // log the warning.
  Party().GetPartyCtrl().Invite(Member(5, "E"));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Party is Full..."));
  EXPECT_EQ(Party().GetPartyCtrl().GetPartyCnt(), 4);
}

TEST_F(SocialModelsTest, InvitingLeavingAndBeingKicked) {
  // Without a party anyone may invite; the confirmation popup opens.
  Party().Send_GroupInvite(2, "B");
  EXPECT_EQ(Party().TargetName, "B");
  EXPECT_EQ(windows.back(), "party popup send B 2");
  // In a party led by someone else: refused, the target stays.
  Party().Recv_GroupUpdate(Group(2, {Member(kMe, "나"), Member(2, "B")}));
  NewBoxes();
  Party().Send_GroupInvite(3, "C");
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"파티장만 초대할 수 있습니다."}));
  EXPECT_EQ(Party().TargetName, "B");

  // Leaving clears the party at once; a later update counts as joining again.
  requests.clear();
  Party().Send_GroupLeave();
  EXPECT_EQ(requests, (std::vector<std::string>{"GROUP_LEAVE "}));
  // Checked without any reply having been delivered: sending the request is enough to clear the
  // party.
  EXPECT_FALSE(Party().GetPartyCtrl().HasParty());
  Party().Recv_GroupUpdate(Group(2, {Member(kMe, "나"), Member(2, "B")}));
  // This is the same update as before leaving. Had the old party been kept, the members would be
  // unchanged and no box would appear; one box shows that it was compared with no party.
  EXPECT_EQ(NewBoxes().size(), 1u);

  // A kick reply tells me that I left and clears the party.
  requests.clear();
  Party().Send_GroupKick(2);
  EXPECT_EQ(requests, (std::vector<std::string>{R"(GROUP_MEMBER_KICK {"Target":2})"}));
  Party().Recv_GroupKick();
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"나님이 파티를 떠났습니다."}));
  EXPECT_FALSE(Party().GetPartyCtrl().HasParty());
}

TEST_F(SocialModelsTest, AnInvitationThatCannotBeShownIsDeclinedAtOnce) {
  NDGroupInvite invite;
  invite.Leader = 2;
  invite.Target = kMe;
  invite.LeaderName = "B";
  Party().Recv_GroupInvite(invite);
  EXPECT_EQ(windows.back(), "party popup received B 2");
  EXPECT_TRUE(requests.empty());
  // The same invitation that was just shown is now refused, so auto play is the only difference
  // between the two halves.
  testsupport::SetFieldAutoPlay(true);
  windows.clear();
  Party().Recv_GroupInvite(invite);
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(requests,
            (std::vector<std::string>{R"(GROUP_INVITE_DECLINE {"Leader":2,"Sender":7,"LeaderName":"B","SenderName":"나"})"}));
}

// ---------------------------------------------------------------- ranking

TEST_F(SocialModelsTest, DisplayRanksAreDenseInListOrder) {
  struct Case {
    std::vector<int32_t> scores;
    std::vector<int32_t> ranks;
  };
  // SetRanking does not sort; it walks the list as given. The expected values fit a rank that
  // starts at 1 with a previous score of 0 and goes up by one when a score is lower than the
  // previous one. In {500, 400, 450, 300} the 450 is not below 400 and stays at 2, then 300 gives
  // 3. In {-5, -5, -6} the first score is already below 0, so the list begins at 2.
  const Case cases[] = {{{900, 900, 800, 700, 700}, {1, 1, 2, 3, 3}},
                        {{500, 500, 500}, {1, 1, 1}},
                        {{500, 400, 450, 300}, {1, 2, 2, 3}},
                        {{-5, -5, -6}, {2, 2, 3}},
                        {{}, {}}};
  for (const Case& c : cases) {
    std::vector<RankInfo> list;
    for (int32_t s : c.scores) list.push_back(RankWithScore(s));
    GRankMgr::SetRanking(list);
    std::vector<int32_t> ranks;
    for (const RankInfo& r : list) ranks.push_back(r.Ranking);
    EXPECT_EQ(ranks, c.ranks);
  }
}

TEST_F(SocialModelsTest, RankingRepliesRewardsAndTheSeasonText) {
  const std::string arenaKind = std::to_string(static_cast<int>(RankType::Arena));
  const std::string kFadeArena = "fade ranking " + arenaKind, kShowArena = "show ranking " + arenaKind;
  GRankMgr& ranks = *GRankMgr::Get();
  engine::DateTime now(2016, 3, 7, 9, 0, 0);
  // The source captures `now` by reference, so assigning `now` later in the test moves the device
  // clock.
  engine::DeviceClock::SetSource([&] { return now; }, engine::TimeSpan());
  ranks.OpenRankingWindows(RankType::Arena);
  // No record is held yet, so opening the window first sends a request; the window itself comes
  // with the reply.
  EXPECT_EQ(requests, (std::vector<std::string>{"RANK_ARENA "}));
  auto arena = std::make_shared<NDRankArena>();
  arena->TopRanks = {RankWithScore(10), RankWithScore(5)};
  arena->CanReward = true;
  arena->SeasonLeftTime = 3600;
  EXPECT_TRUE(ranks.LoadData(RankType::Arena, arena));
  EXPECT_EQ(windows.back(), kFadeArena);  // the requested record fades the window in
  // The index counts from 0: entry 1 is the second row, with score 5 and rank 2, and index 2 is
  // past the end of the two rows.
  EXPECT_EQ(ranks.GetInfo(RankType::Arena, 1)->Ranking, 2);
  EXPECT_EQ(ranks.GetInfo(RankType::Arena, 2), nullptr);
  EXPECT_TRUE(ranks.IsReward(RankType::Arena, Reward_Type::RewardRank));
  EXPECT_TRUE(ranks.IsNew());
  // Held: the window opens at once and nothing is sent.
  requests.clear();
  ranks.OpenRankingWindows(RankType::Arena);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(windows.back(), kShowArena);
  EXPECT_FALSE(ranks.LoadData(RankType::Arena, std::shared_ptr<NDRankArena>()));  // no record: nothing changes
  EXPECT_TRUE(ranks.HasData(RankType::Arena));

  // A reply for another type's record is refused.
  EnableLog();
  // The record is a valid arena one, but it is offered as the BP ranking, so LoadData returns
  // false.
  EXPECT_FALSE(ranks.LoadData(RankType::BP, arena));

  // The season runs out without a new reply.
  EXPECT_EQ(ranks.GetRecvLeftTime(RankType::BP), "");
  // The record came at 9:00 with 3600 seconds left. At 10:00 that gives 3600 - 3600 = 0, and the
  // season break text replaces the time.
  now = now + engine::TimeSpan::FromSeconds(3600);
  EXPECT_EQ(ranks.GetRecvLeftTime(RankType::Arena), "시즌 정산 중");
  // Writes into the record that was handed to the manager, which has to share it for the change to
  // be seen. The clock goes back to 9:00 so that no time has passed and the text can come only
  // from the special value.
  arena->SeasonLeftTime = GRankMgr::kSeasonBreakSeconds;
  now = engine::DateTime(2016, 3, 7, 9, 0, 0);
  EXPECT_EQ(ranks.GetRecvLeftTime(RankType::Arena), "시즌 정산 중");

  // Claims: an already taken reward clears the flag like a taken one; an odd code only warns.
  EXPECT_FALSE(ranks.RecvRewardResult(RankType::Arena, Reward_Type::RewardRank, 5));
  EXPECT_TRUE(ranks.IsReward(RankType::Arena, Reward_Type::RewardRank));
  EXPECT_TRUE(ranks.RecvRewardResult(RankType::Arena, Reward_Type::RewardRank, GRankMgr::kDoneReward));
  EXPECT_EQ(OpenBoxText(), "이미 받은 보상입니다.");
  EXPECT_FALSE(ranks.IsNew());
  EXPECT_EQ(ranks.GetRankSpriteName(3), "Deco_3rd");
  EXPECT_EQ(ranks.GetRankSpriteName(4), "");

  // Closing keeps the callback: the next reply opens the window again.
  ranks.ClearData();
  windows.clear();
  // No request was sent after ClearData, so the fading window can come only from the callback kept
  // from the earlier request.
  EXPECT_TRUE(ranks.LoadData(RankType::Arena, arena));
  EXPECT_EQ(windows, (std::vector<std::string>{kFadeArena}));
  // The clock source refers to the local `now`, so it has to be removed before this function
  // returns.
  engine::DeviceClock::Reset();
}

TEST_F(SocialModelsTest, InvitingSomeoneAlreadyInMyPartyIsRefusedWithItsOwnMessage) {
  Party().Recv_GroupUpdate(Group(kMe, {Member(kMe, "나"), Member(2, "B")}));  // I lead
  NewBoxes();
  windows.clear();
  Party().Send_GroupInvite(2, "B");
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"이미 파티에 있습니다."}));
  EXPECT_TRUE(windows.empty());
  EXPECT_EQ(Party().TargetName, "");
  // Someone else: the confirmation popup.
  Party().Send_GroupInvite(3, "C");
  EXPECT_EQ(windows, (std::vector<std::string>{"party popup send C 3"}));
  EXPECT_EQ(Party().TargetName, "C");
}

TEST_F(SocialModelsTest, EachBusyStateDeclinesAnInvitationInsteadOfShowingIt) {
  NDGroupInvite invite;
  invite.Leader = 2;
  invite.Target = kMe;
  invite.LeaderName = "B";
  struct Case {
    const char* visibleWindow;
    bool autoPlaying;
    bool tutorialPlaying;
    bool shown;
  };
  // The card menu's case is tested with the card windows.
  for (const Case& c : {Case{"", false, false, true}, Case{"GUIEntryCommonWindow", false, false, false}, Case{"GUIRaidEntryWindow", false, false, false},
                        Case{"GUIWindowTrainMode", false, false, false}, Case{"GUIShopWindow", false, false, true},
                        Case{"", true, false, false}, Case{"", false, true, false}}) {
    // Names the window and the flags of the case in a failure message, since all cases share the
    // same checks.
    SCOPED_TRACE(std::string(c.visibleWindow) + (c.autoPlaying ? " auto play" : "") +
                 (c.tutorialPlaying ? " tutorial" : ""));
    visible = c.visibleWindow;
    // Both states are set for each case, including to false, so that a state from the case before
    // does not decide the next one.
    testsupport::SetFieldAutoPlay(c.autoPlaying);
    testsupport::SetGuideTutorialPlaying(c.tutorialPlaying);
    windows.clear();
    requests.clear();
    Party().Recv_GroupInvite(invite);
    // Exactly one of two things must happen: the popup with no request, or the decline with no
    // popup.
    if (c.shown) {
      EXPECT_EQ(windows, (std::vector<std::string>{"party popup received B 2"}));
      EXPECT_TRUE(requests.empty());
    } else {
      EXPECT_TRUE(windows.empty());
      EXPECT_EQ(requests, (std::vector<std::string>{
                              R"(GROUP_INVITE_DECLINE {"Leader":2,"Sender":7,"LeaderName":"B","SenderName":"나"})"}));
    }
  }
}

TEST_F(SocialModelsTest, EveryRankingCanBeAskedForTheFameOneLast) {
  struct Case {
    RankType type;
    const char* request;
  };
  GRankMgr& ranks = *GRankMgr::Get();
  for (const Case& c : {Case{RankType::BP, "RANK_COMBAT "}, Case{RankType::Train, "RANK_TRAIN "},
                        Case{RankType::Raid, "RANK_RAID "}, Case{RankType::Arena, "RANK_ARENA "},
                        Case{RankType::Fame, "RANK_FAME "}}) {
    requests.clear();
    // RequestData returns false here although a request was sent, and also below where the type is
    // unknown and nothing is sent. The return value does not tell the two apart; the request log
    // does.
    EXPECT_FALSE(ranks.RequestData(c.type, [] {}));
    EXPECT_EQ(requests, std::vector<std::string>{c.request}) << static_cast<int>(c.type);
  }
  requests.clear();
  EXPECT_FALSE(ranks.RequestData(static_cast<RankType>(5), [] {}));  // no such ranking
  EXPECT_TRUE(requests.empty());
}

// ---------------------------------------------------------------- friends, guild, chat

std::shared_ptr<GFriendInfo> Friend(uint32_t id, const std::string& name, int32_t level, uint32_t logout) {
  auto f = std::make_shared<GFriendInfo>();
  f->PlayerId = id;
  f->Name = name;
  f->Level = level;
  f->LogoutTime = logout;
  return f;
}

TEST_F(SocialModelsTest, FriendListsAreReplacedWholeAndSortedByTheChoice) {
  GMsnMgr& msn = *GMsnMgr::Get();
  // Contains a null entry on purpose. The later checks expect three names and no "-", so the null
  // must be gone from the list by then.
  auto friends = std::make_shared<GMsnMgr::List>(GMsnMgr::List{Friend(1, "다", 5, 30), nullptr, Friend(2, "가", 5, 10),
                                                               Friend(3, "나", 9, 10)});
  msn.SetFriendList(friends);
  // Player 3 is already a friend, so the suggestions keep player 4 alone.
  msn.SetMsnList(std::make_shared<GMsnMgr::List>(GMsnMgr::List{Friend(3, "나", 9, 10), Friend(4, "라", 1, 0)}));
  std::shared_ptr<GMsnMgr::List> suggested = msn.GetMsnList(GType_MsnStatus::Suggest);
  // Stops the test if the size is wrong, because the next line reads the first element.
  ASSERT_EQ(suggested->size(), 1u);
  EXPECT_EQ((*suggested)[0]->PlayerId, 4u);

  auto names = [](const GMsnMgr::List& l) {
    std::vector<std::string> out;
    for (const auto& f : l) out.push_back(f ? f->Name : "-");
    return out;
  };
  GMsnSort sort;
  // The sorter works on the manager's list object itself, which is why the checks below can read
  // the new order through `friends`.
  sort.Initialize(msn.GetMsnList(GType_MsnStatus::Normal), true, [] {});
  sort.Choose(Type_UIGameString::Sort_BTN_SortLevelHigh);
  EXPECT_EQ(names(*friends), (std::vector<std::string>{"나", "가", "다"}));  // level, then earlier logout
  sort.Choose(Type_UIGameString::Sort_BTN_SortLastConnectTime);
  // The logout times are 10, 10 and 30. 나 and 가 tie, 다 comes last, and the order from the level
  // sort stays as it was.
  EXPECT_EQ(names(*friends), (std::vector<std::string>{"나", "가", "다"}));
  // Showing again keeps the choice; a fresh list gets it re-applied.
  sort.Initialize(friends, true, [] {});
  EXPECT_EQ(sort.GetCurrentChoice(), Type_UIGameString::Sort_BTN_SortLastConnectTime);
  GMsnListSort::FriendSort(Type_UIGameString::Sort_Type_Base, *friends);
  // This is the order of the names; by id it runs 2, 3, 1.
  EXPECT_EQ(names(*friends), (std::vector<std::string>{"가", "나", "다"}));

  // A new list empties the old list object.
  msn.SetFriendList(std::make_shared<GMsnMgr::List>());
  // Whoever still holds the old list sees it become empty, so a list must be fetched again after
  // SetFriendList.
  EXPECT_TRUE(friends->empty());
}

TEST_F(SocialModelsTest, GuildMembershipComesFromThePlayerRecordAndTheGradesFromTheGuild) {
  GGuildMgr& guild = *GGuildMgr::Get();
  player.GuildId = 3;
  // The id in the player record is enough for membership. The grade and the member list need the
  // guild data, which has not been set yet, so they give 0 and no list.
  EXPECT_TRUE(guild.IsInGuild());
  EXPECT_EQ(guild.GetMyGrade(), 0);
  EXPECT_FALSE(guild.GetMyMemberList());
  marks.clear();
  guild.SetMyGuild(nullptr);
  // A null guild is ignored without a notification, while the real one below raises exactly one.
  EXPECT_TRUE(marks.empty());
  auto g = std::make_shared<GGuildData>();
  GGuildMemberInfo master;
  master.PlayerId = 99;
  master.Grade = 1;
  g->Members = {master};
  guild.SetMyGuild(g);
  EXPECT_EQ(marks, (std::vector<std::string>{"notify 14"}));
  EXPECT_EQ(guild.GetRemainMemberCount(), 0);
  int plain = 0;
  guild.AddRefreshAction([&] { ++plain; });
  guild.AddRefreshAction([&] { ++plain; });
  guild.SetRefreshAction([&] { plain += 10; });
  guild.RefreshUI();
  // SetRefreshAction replaces the two added actions. If they were kept, the sum would be 10 + 1 +
  // 1 = 12.
  EXPECT_EQ(plain, 10);
}

TEST_F(SocialModelsTest, ChatViewsClearTheirFlagsAndWhispersSplitAtTheFirstSlash) {
  GChatMgr& chat = *GChatMgr::Get();
  NDChatReponse party;
  party.ChatType = static_cast<int32_t>(Type_Chat::Party);
  party.Message = "hi";
  chat.OnChatMessage(party);
  EXPECT_TRUE(chat.GetHudNewMark());
  chat.SetChatShowType(Type_Chat::Whisper);
  // Changing to the whisper view clears no other view's mark, so the party message still counts as
  // new there.
  EXPECT_TRUE(chat.GetNewMark(Type_Chat::Party));
  EXPECT_TRUE(chat.GetMessage().empty());
  chat.OnSend("nobody");
  chat.OnSend("B/a/b");
  chat.OnSend("/x");
  // Three sends give two requests. "nobody" has no slash and is dropped; "B/a/b" splits into the
  // name B and the message "a/b"; "/x" is sent with an empty name.
  EXPECT_EQ(requests, (std::vector<std::string>{R"(CHAT_MESSAGE {"Chatter":"B","ChattterId":0,"ChatType":2,"Message":"a/b"})",
                                                R"(CHAT_MESSAGE {"Chatter":"","ChattterId":0,"ChatType":2,"Message":"x"})"}));
  chat.SetBattleMode(true);
  chat.SetBattleMode(false);
  // Leaving battle mode goes back to the view that was chosen before it, not to a fixed one.
  EXPECT_EQ(chat.GetChatShowType(), Type_Chat::Whisper);
  chat.SetChatShowType(Type_Chat::System);  // the system tab speaks in Normal too
  requests.clear();
  chat.OnSend("a");
  EXPECT_EQ(chat.GetChatShowType(), Type_Chat::Normal);
  // A normal message carries no Chatter fields, unlike the whispers above.
  EXPECT_EQ(requests, (std::vector<std::string>{R"(CHAT_MESSAGE {"ChatType":1,"Message":"a"})"}));
  chat.SetChatShowType(Type_Chat::Battle);
  requests.clear();
  chat.OnSend("너 바보");
  EXPECT_EQ(chat.GetChatShowType(), Type_Chat::Normal);
  EXPECT_FALSE(chat.GetHudNewMark());
  // Outgoing text goes through the word filter before it is sent: the two characters of 바보 become
  // two stars.
  EXPECT_EQ(requests, (std::vector<std::string>{R"(CHAT_MESSAGE {"ChatType":1,"Message":"너 **"})"}));
  EXPECT_EQ(chat.GetFontColor(Type_Chat::Friend), "[FFFFFF]");

  for (int i = 0; i < 510; ++i) chat.OnChatMessage(party);
  // With the first party message 511 have arrived, and the log is held at 500.
  EXPECT_EQ(chat.GetMessageLogCount(), 500);
  // A zero-width space goes in after each opening bracket. The first piece of the literal ends
  // before "b", which is a hex digit and would be read as part of the escape; "-" is not one, so
  // the second needs no split.
  EXPECT_EQ(GChatMgr::EscapeMarkup("[b]x[-]"), "[\xE2\x80\x8B" "b]x[\xE2\x80\x8B-]");
}

}  // namespace
