// The duel handlers through the client's dispatcher against the stand-in game
// server: both directions of a proposal, a proposal refused during a guide
// tutorial, the accepted opponent, the refusal, and the opponent lists for
// the social duel window.

#include <gmock/gmock.h>

#include <set>

#include "handlers/HandlerTest.h"
#include "handlers/PvpHandlers.h"
#include "net/protocol/records/GuildMessages.h"
#include "player/social/GPvpMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "support/PlayingTutorial.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

constexpr const char* kPvpMode = "GUIWindowPvpMode";
constexpr const char* kSocialDuel = "GUIWindowSocialDuel";

class PvpHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Connect();
  }
  std::string ExtraSql() const override {
    return "INSERT INTO \"Type_UIGameString\" VALUES (202040, 'Mode_Duel_PopUp_LogOut', '', 95001, '', 'FFFFFF', 0),"
           " (100229, 'Party_Social_NoUser_PopUp', '', 95002, '', 'FFFFFF', 0),"
           " (100230, 'Party_Social_NoSearch_PopUp', '', 95003, '', 'FFFFFF', 0);"
           "INSERT INTO \"Lang_UIString_Kor\" VALUES (95001, '상대가 없습니다'), (95002, '없는 유저'), (95003, '내 캐릭터');";
  }
  bool IsWindowVisible(std::string_view window) override { return visible.contains(std::string(window)); }

  std::set<std::string> visible;
};

TEST_F(PvpHandlersTest, AnIncomingProposalOpensItsPopupOrIsRefusedAtOnceDuringAGuideTutorial) {
  const std::string proposal = R"({"Sender": "Bren", "SenderId": 4242, "TargetId": 77, "Level": 9})";
  ASSERT_TRUE(Deliver(Op::PVP_REQUEST, 0, proposal));
  EXPECT_THAT(record, ElementsAre("ShowWindow GUIWindowPvpModePopup"));
  EXPECT_THAT(Sent(), IsEmpty());

  testsupport::PlayGuideTutorial();
  record.clear();
  ASSERT_TRUE(Deliver(Op::PVP_REQUEST, 0, proposal));
  EXPECT_THAT(record, IsEmpty());
  auto declines = [&] {
    std::vector<std::string> out;
    for (const std::string& s : Sent())
      if (s.rfind("PVP_REQUEST_DECLINE ", 0) == 0) out.push_back(s);
    return out;
  };
  ASSERT_TRUE(StepUntil([&] { return !declines().empty(); }));
  ASSERT_EQ(declines().size(), 1u);
  EXPECT_NE(declines()[0].find("\"TargetId\":4242"), std::string::npos) << declines()[0];
}

TEST_F(PvpHandlersTest, AnAcceptedDuelKeepsTheOpponentAndARefusalShowsTheBox) {
  // What the duel windows hear is shown by the social windows' tests.
  visible = {kPvpMode, kSocialDuel};
  EXPECT_TRUE(Dispatch(Op::PVP_REQUEST_ACCEPT, 0, R"({"Name": "Bren", "Level": 9, "Job": 2, "AvatarWeapon": 3001,
                                                     "PlayerId": 4242, "CombatScore": 800})"));
  EXPECT_TRUE(Dispatch(Op::PVP_REQUEST, 0, ""));
  EXPECT_TRUE(Dispatch(Op::PVP_REQUEST_DECLINE, 0, ""));
  // The accepted opponent is kept as the duel target, without its score.
  const auto& target = GPvpMgr::Get()->GetTarget();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Name, "Bren");
  EXPECT_EQ(target->PlayerId, 4242u);
  EXPECT_EQ(target->AvatarWeapon, 3001);
  EXPECT_EQ(target->CombatScore, 0);

  // A refused proposal or acceptance shows the box and leaves the window waiting.
  for (Op op : {Op::PVP_REQUEST, Op::PVP_REQUEST_ACCEPT}) {
    SCOPED_TRACE(ToString(op));
    record.clear();
    const nettest::ShownMark mark = Mark();
    EXPECT_TRUE(Dispatch(op, 1008, ""));
    EXPECT_THAT(Shown(mark), ElementsAre("box 상대가 없습니다"));
    EXPECT_THAT(record, IsEmpty());
  }
}

TEST_F(PvpHandlersTest, OpponentListsNeedTheShownSocialDuelWindowAndASearchNamesItsMisses) {
  // The window itself hears the lists in the social windows' tests.
  const std::string users = R"({"Users": [{"PlayerId": 5, "Name": "Aria"}, {"PlayerId": 6, "Name": "Bren"}]})";
  EXPECT_FALSE(Dispatch(Op::PVP_SOCIAL_FRIEND, 0, users));  // the window was closed
  visible = {kSocialDuel};
  EXPECT_FALSE(Dispatch(Op::PVP_SOCIAL_SUGGEST, 0, ""));

  EXPECT_FALSE(Dispatch(Op::PVP_SOCIAL_SEARCH, 1307, users));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "내 캐릭터");
  EXPECT_FALSE(Dispatch(Op::PVP_SOCIAL_SEARCH, 0, ""));
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "없는 유저");
  EXPECT_THAT(record, IsEmpty());
}

}  // namespace
