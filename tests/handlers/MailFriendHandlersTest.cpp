// The mail and friend handlers through the client's dispatcher against the
// stand-in game server: the receive-all run mail by mail, the send results,
// the friend notices by code and the lists asked for again.

#include <gmock/gmock.h>

#include "handlers/HandlerTest.h"
#include "handlers/MailFriendHandlers.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "player/social/GMailMgr.h"
#include "player/social/GMsnMgr.h"
#include "ui/widgets/GSystemMessageBox.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

class MailFriendHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    Connect();
  }
  void TearDown() override {
    GMailMgr::Get()->ClearTakeAction();
    GMailMgr::Get()->ClearTakeActionList();
    GMsnMgr::Get()->ClearRefreshRecursionAction();
    HandlerTest::TearDown();
  }
  std::string ExtraSql() const override {
    return "INSERT INTO \"Type_UIGameString\" VALUES"
           " (180034, 'Mail_PopUp_SendMail', '', 94001, '', 'FFFFFF', 0),"
           " (180036, 'Mail_PopUp_ShortageGold', '', 94002, '', 'FFFFFF', 0),"
           " (100229, 'Party_Social_NoUser_PopUp', '', 94003, '', 'FFFFFF', 0),"
           " (100230, 'Party_Social_NoSearch_PopUp', '', 94004, '', 'FFFFFF', 0),"
           " (100240, 'Party_Social_MedalSendMax_PopUp', '', 94005, '', 'FFFFFF', 0),"
           " (100239, 'Party_Social_MedalReceiveMax_PopUp', '', 94006, '', 'FFFFFF', 0),"
           " (100231, 'Party_Social_FriendRequest_PopUp', '', 94007, '', 'FFFFFF', 0),"
           " (100228, 'Party_Social_FriendLimit_PopUp', '', 94008, '', 'FFFFFF', 0),"
           " (100241, 'Party_Social_AlreadyRequested_PopUp', '', 94009, '', 'FFFFFF', 0);"
           "INSERT INTO \"Lang_UIString_Kor\" VALUES (94001, '보냈습니다'), (94002, '골드 부족'),"
           " (94003, '없는 유저'), (94004, '내 캐릭터'), (94005, '보내기 가득'), (94006, '받기 가득'),"
           " (94007, '친구 요청'), (94008, '친구 가득'), (94009, '이미 요청');";
  }
  // Three mails: 1 unread with an untaken item, 2 read with gold, 3 unread without contents.
  void FillMailbox() {
    ASSERT_TRUE(Deliver(Op::MAIL_LIST, 0, R"({"Mails": [
        {"EntityId": 1, "ItemId": 3001, "ItemCount": 1, "IsRead": false},
        {"EntityId": 2, "Gold": 50, "IsRead": true},
        {"EntityId": 3, "IsRead": false}], "FreeSendMailCount": 1, "FreeGuildSendMailCount": 0})"));
    GMailMgr::Get()->SetTakeAction([this] { record.push_back("TakeAction"); });
    GMailMgr::Get()->SetTakeActionList(
        [this](const GMailMessage& mail) { record.push_back("Collected " + std::to_string(mail.EntityId)); });
  }
  // The requests sent since the last call.
  std::vector<std::string> NewlySent() {
    std::vector<std::string> all = Sent();
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return out;
  }
  bool WaitSent(size_t n) {
    return StepUntil([&] { return Sent().size() >= seen + n; });
  }
  std::string LastNotice() const { return GSystemMessageBox::Get()->GetLastMessage(); }
  size_t seen = 0;
};

TEST_F(MailFriendHandlersTest, TheReceiveAllRunMarksReadThenDeletesEachTakenMailAndGoesOnAfterEachDeletion) {
  FillMailbox();
  // An unread mail whose item was taken: marked read, then deleted.
  ASSERT_TRUE(Deliver(Op::MAIL_TAKE_ITEM, 0, R"({"MailId": 1})"));
  ASSERT_TRUE(WaitSent(2));
  EXPECT_THAT(NewlySent(), ElementsAre("MAIL_MARK_READ {\"MailId\":1}", "MAIL_DELETE {\"MailId\":1}"));
  EXPECT_THAT(record, ElementsAre("Collected 1"));
  // The deletion's reply lets the run go on.
  ASSERT_TRUE(Deliver(Op::MAIL_DELETE, 0, R"({"MailId": 1})"));
  EXPECT_EQ(GMailMgr::Get()->GetMailByMailId(1), nullptr);
  EXPECT_THAT(record, ElementsAre("Collected 1", "TakeAction"));
  // A read mail: deleted only.
  ASSERT_TRUE(Deliver(Op::MAIL_TAKE_ITEM, 0, R"({"MailId": 2})"));
  ASSERT_TRUE(WaitSent(1));
  EXPECT_THAT(NewlySent(), ElementsAre("MAIL_DELETE {\"MailId\":2}"));
}

TEST_F(MailFriendHandlersTest, AFailedTakeOfAnUntakenItemGoesOnAtOnceWithOrWithoutItsIdAndDeletesNothing) {
  FillMailbox();
  ASSERT_TRUE(Deliver(Op::MAIL_TAKE_ITEM, 1008, R"({"MailId": 1})"));
  EXPECT_THAT(record, ElementsAre("TakeAction"));
  EXPECT_FALSE(GMailMgr::Get()->GetMailByMailId(1)->IsTaken);
  // A refusal without the mail's id goes on as well.
  ASSERT_TRUE(Deliver(Op::MAIL_TAKE_ITEM, 1008, ""));
  EXPECT_THAT(record, ElementsAre("TakeAction", "TakeAction"));
  // Without a run nothing goes on.
  GMailMgr::Get()->ClearTakeAction();
  record.clear();
  ASSERT_TRUE(Deliver(Op::MAIL_TAKE_ITEM, 0, R"({"MailId": 3})"));
  EXPECT_THAT(record, IsEmpty());
  ASSERT_TRUE(Deliver(Op::MAIL_MARK_READ, 0, R"({"MailId": 3})"));
  EXPECT_TRUE(GMailMgr::Get()->GetMailByMailId(3)->IsRead);
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MailFriendHandlersTest, ASentMailUpdatesTheFreeSendsAndShortGoldOffersTheGoldShop) {
  const nettest::ShownMark mark = Mark();
  ASSERT_TRUE(Deliver(Op::MAIL_SEND, 0, R"({"entityId": 40, "FreeSendCount": 2})"));
  EXPECT_EQ(GMailMgr::Get()->FreeSendMailCount, 2);
  EXPECT_TRUE(Dispatch(Op::MAIL_SEND, 702, ""));
  EXPECT_TRUE(Dispatch(Op::MAIL_SEND, 500, ""));
  EXPECT_THAT(Shown(mark), ElementsAre("box 보냈습니다", "box 골드 부족"));
  EXPECT_EQ(boxes->History().back().type, MessageBoxType::OK_Cancel);
  // The guild mail takes the free count from a failed reply too.
  EXPECT_TRUE(Dispatch(Op::MAIL_SEND_GUILDMEMEBER, 500, R"({"entityId": [1, 2], "FreeGuildSendCount": 4})"));
  EXPECT_EQ(GMailMgr::Get()->FreeSendGuildMailCount, 4);
  EXPECT_THAT(Shown(mark), ElementsAre("box 보냈습니다", "box 골드 부족"));
}

TEST_F(MailFriendHandlersTest, FriendRepliesShowTheirNoticeByCodeAndAskForTheListsAgain) {
  // The error text of the code, as a notice and not a box.
  const std::string kAlreadyFriend = GUtil::FindErrorMsg(1300);
  ASSERT_NE(kAlreadyFriend.find("친구"), std::string::npos);
  // message, code, body: the notice shown and the request sent again
  const std::tuple<Op, int32_t, const char*, const char*, const char*> rows[] = {
      {Op::MSN_FIND, 1307, R"({"PlayerId": 5, "Name": "Aria"})", "내 캐릭터", nullptr},
      {Op::MSN_FIND, 0, "", "없는 유저", nullptr},
      {Op::MSN_REQUEST, 0, "", "친구 요청", nullptr},
      {Op::MSN_REQUEST, 1300, "", kAlreadyFriend.c_str(), nullptr},
      {Op::MSN_REQUEST, 1301, "", "친구 가득", nullptr},
      {Op::MSN_REQUEST, 1302, "", "이미 요청", nullptr},
      {Op::MSN_DELETE, 500, "", nullptr, "MSN_LIST"},
      {Op::MSN_ACCEPT, 500, "", nullptr, "MSN_READY_TO_ACCEPT"},
      {Op::MSN_DECLINE, 0, "", nullptr, "MSN_READY_TO_ACCEPT"},
      {Op::MSN_CANCEL, 0, "", nullptr, "MSN_READY_TO_REQUEST"},
      {Op::MSN_GIVE_MEDAL, 1306, "", "보내기 가득", "MSN_LIST"},
      {Op::MSN_TAKE_MEDAL, 1306, "", "받기 가득", "MSN_LIST"}};
  std::vector<ErrorCode> passed;
  GMsnMgr::Get()->SetRefreshRecursionAction([&](ErrorCode code) { passed.push_back(code); });
  for (const auto& [op, code, body, notice, request] : rows) {
    SCOPED_TRACE(ToString(op) + " " + std::to_string(code));
    GSystemMessageBox::Get()->Show("", 1.0f);
    EXPECT_TRUE(Deliver(op, static_cast<int16_t>(code), body));
    EXPECT_EQ(LastNotice(), notice ? notice : "");
    if (request) {
      ASSERT_TRUE(WaitSent(1));
      EXPECT_THAT(NewlySent(), ElementsAre(request));
    } else {
      EXPECT_THAT(NewlySent(), IsEmpty());
    }
  }
  EXPECT_THAT(passed, ElementsAre(ErrorCode::Msn_MedalIsFull, ErrorCode::Msn_MedalIsFull));
  // A found player becomes the search list.
  ASSERT_TRUE(Deliver(Op::MSN_FIND, 0, R"({"PlayerId": 5, "Name": "Aria"})"));
  ASSERT_EQ(GMsnMgr::Get()->GetMsnList().size(), 1u);
  EXPECT_EQ(GMsnMgr::Get()->GetMsnList()[0]->Name, "Aria");
  // The lists replace the manager's; one without a record is refused.
  ASSERT_TRUE(Deliver(Op::MSN_LIST, 0, R"({"Infos": [{"PlayerId": 6, "Name": "Bren"}, {"PlayerId": 7}]})"));
  EXPECT_EQ(GMsnMgr::Get()->GetFriendList().size(), 2u);
  EXPECT_FALSE(Dispatch(Op::MSN_SUGGEST, 0, ""));
  EXPECT_TRUE(Logged("[MSN]NetworkData is null"));
}

}  // namespace
