// The party handlers through the client's dispatcher: a refused group message
// closes the party popup and shows the server's error without reaching the
// party, a missing record is logged, the member figures are accepted, and the
// member infos open the social window whatever the code.

#include <gmock/gmock.h>

#include "handlers/GroupHandlers.h"
#include "handlers/HandlerTest.h"
#include "player/social/GPartyMgr.h"
#include "ui/bind/GUIDataWindows.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

class GroupHandlersTest : public HandlerTest {
 protected:
  // The party popup (its show and its close) and the social window the party asks for.
  struct DataWindows : GUIDataWindows {
    std::vector<std::string>* log = nullptr;
    void ShowPartyPopup(const PartyPopupArgs& args) override { log->push_back("ShowPartyPopup " + args.name); }
    void ShowSocialMain() override { log->push_back("ShowSocialMain"); }
    void ClosePartyPopup() override { log->push_back("CloseWindow GUISocialPartyPopUp"); }
  };
  void SetUp() override {
    HandlerTest::SetUp();
    dataWindows.log = &record;
    GDataWindows::Bind(std::shared_ptr<GDataWindows>(&dataWindows, [](GDataWindows*) {}));
    Connect();
  }
  void CloseWindow(std::string_view window) override { record.push_back("CloseWindow " + std::string(window)); }

  DataWindows dataWindows;
};

TEST_F(GroupHandlersTest, ARefusedGroupMessageClosesThePopupAndShowsTheErrorWithoutReachingTheParty) {
  const Op refused[] = {Op::GROUP_INVITE, Op::GROUP_INVITE_ACCEPT, Op::GROUP_INVITE_DECLINE, Op::GROUP_INVITE_CANCEL,
                        Op::GROUP_UPDATE, Op::GROUP_DESTROY,       Op::GROUP_MEMBER_KICK,   Op::GROUP_MEMBER_STAT,
                        Op::GROUP_MEMBER_FULL_STATS};
  for (Op op : refused) {
    SCOPED_TRACE(ToString(op));
    record.clear();
    const nettest::ShownMark mark = Mark();
    EXPECT_FALSE(Dispatch(op, 905, R"({"Leader": 5, "Target": 77, "LeaderName": "Aria", "LeaderId": 5})"));
    EXPECT_THAT(record, ElementsAre("CloseWindow GUISocialPartyPopUp"));
    EXPECT_THAT(Shown(mark), ElementsAre("box System Error. ErrorCode[905]"));
  }
  EXPECT_EQ(GPartyMgr::Get()->MyParty(), nullptr);
}

TEST_F(GroupHandlersTest, AGoodGroupMessageReachesThePartyAndAMissingRecordIsLogged) {
  // An invitation shows in the party popup.
  ASSERT_TRUE(Deliver(Op::GROUP_INVITE, 0, R"({"Leader": 5, "Target": 77, "LeaderName": "Aria"})"));
  EXPECT_THAT(record, ElementsAre("ShowPartyPopup Aria"));
  EXPECT_TRUE(Dispatch(Op::GROUP_UPDATE, 0,
                       R"({"LeaderId": 5, "LeaderName": "Aria", "Members": [{"Name": "Aria", "PlayerId": 5},
                                                                          {"Name": "Me", "PlayerId": 77}]})"));
  ASSERT_NE(GPartyMgr::Get()->MyParty(), nullptr);
  EXPECT_EQ(GPartyMgr::Get()->MyParty()->LeaderName, "Aria");
  // The members' figures are accepted and change nothing.
  EXPECT_TRUE(Dispatch(Op::GROUP_MEMBER_STAT, 0, R"({"PlayerId": 5, "Stats": {"Hp": 10}})"));
  EXPECT_TRUE(Dispatch(Op::GROUP_MEMBER_FULL_STATS, 0, R"({"PlayerId": 5, "Stats": {"Hp": 10}})"));
  EXPECT_EQ(GPartyMgr::Get()->MyParty()->Members.size(), 2u);
  // The party's end needs no body.
  EXPECT_TRUE(Dispatch(Op::GROUP_DESTROY, 0, ""));
  EXPECT_EQ(GPartyMgr::Get()->MyParty(), nullptr);

  for (Op op : {Op::GROUP_INVITE, Op::GROUP_UPDATE, Op::GROUP_MEMBER_STAT}) {
    SCOPED_TRACE(ToString(op));
    record.clear();
    EXPECT_FALSE(Dispatch(op, 0, ""));
    EXPECT_TRUE(Logged("PartyRecv Data is Null : " + ToString(op)));
    EXPECT_THAT(record, IsEmpty());
  }
}

TEST_F(GroupHandlersTest, MemberInfosOpenTheSocialWindowWhateverTheCode) {
  const nettest::ShownMark mark = Mark();
  EXPECT_TRUE(Dispatch(Op::GROUP_MEMBER_INFO, 909, ""));
  EXPECT_THAT(Shown(mark), ElementsAre("box System Error. ErrorCode[909]"));
  EXPECT_TRUE(Dispatch(Op::GROUP_MEMBER_INFO, 0, R"({"PlayerId": 5, "Stats": {"5": {"Name": "Aria", "PlayerId": 5}}})"));
  EXPECT_THAT(Shown(mark), ElementsAre("box System Error. ErrorCode[909]"));
  EXPECT_THAT(record, ElementsAre("ShowSocialMain", "ShowSocialMain"));
}

}  // namespace
