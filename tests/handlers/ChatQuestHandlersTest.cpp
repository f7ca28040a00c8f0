// The chat, quest and mission handlers through the client's dispatcher: chat
// lines and the badge, a whisper to a missing player as a System line, other
// failures dropped, and the quest and mission messages handed on with their
// return codes.

#include <gmock/gmock.h>

#include "handlers/ChatQuestHandlers.h"
#include "handlers/HandlerTest.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GChatMgr.h"
#include "stage/missions/GMissionMgr.h"
#include "stage/missions/GQuestMgr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

class ChatQuestHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    chatBadge.Watch(NewMarkType::Chat);
    Connect();
  }
  // The chat log as it stands (the chat tips add lines as frames pass: the
  // messages here are dispatched without a frame).
  std::vector<NDChatReponse> Lines() const { return GChatMgr::Get()->GetMessage(); }
  handlertest::BadgeWatch chatBadge;
};

TEST_F(ChatQuestHandlersTest, AChatLineIsShownAndLightsTheBadgeAWhisperToAMissingPlayerBecomesASystemLine) {
  const size_t first = Lines().size();
  ASSERT_TRUE(Dispatch(Op::CHAT_MESSAGE, 0, R"({"ChatType": 1, "Message": "hello", "Chatter": "Aria", "ChattterId": 5})"));
  ASSERT_EQ(Lines().size(), first + 1);
  EXPECT_EQ(Lines().back().Message, "hello");
  EXPECT_GT(chatBadge.told, 0);

  // code: the line's text, or none (then the badge is not told either)
  const std::pair<int32_t, const char*> cases[] = {
      {1700, "System Error. ErrorCode[1700]"},
      {1701, "System Error. ErrorCode[1701]"},
      {500, nullptr},
  };
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(code);
    const size_t before = Lines().size();
    const int told = chatBadge.told;
    EXPECT_TRUE(Dispatch(Op::CHAT_MESSAGE, code, R"({"ChatType": 2, "Message": "psst", "Chatter": "Bren"})"));
    if (text) {
      ASSERT_EQ(Lines().size(), before + 1);
      EXPECT_EQ(Lines().back().ChatType, static_cast<int32_t>(Type_Chat::System));
      EXPECT_EQ(Lines().back().Message, text);
      EXPECT_EQ(Lines().back().Chatter, "");
    } else {
      EXPECT_EQ(Lines().size(), before);
    }
    if (text)
      EXPECT_GT(chatBadge.told, told);
    else
      EXPECT_EQ(chatBadge.told, told);
  }
  // A good frame without its line is dropped with a warning, and no badge.
  const int told = chatBadge.told;
  EXPECT_FALSE(Dispatch(Op::CHAT_MESSAGE, 0, ""));
  EXPECT_TRUE(Logged("Handler_Chat : no chat line"));
  EXPECT_EQ(chatBadge.told, told);
  EXPECT_TRUE(Dispatch(Op::CHAT_MESSAGE_CONTENT, 0, R"({"Type": 1})"));
}

TEST_F(ChatQuestHandlersTest, QuestMessagesReachTheQuestManagerWithTheirCodes) {
  GQuestMgr* quests = GQuestMgr::Get();
  ASSERT_TRUE(Dispatch(Op::QUEST_LIST, 0, R"({"QuestActiveLists": [{"QuestId": 12, "CompleteStatus": 1}]})"));
  EXPECT_TRUE(quests->IsActive(12));
  EXPECT_FALSE(Dispatch(Op::QUEST_LIST, 1451, ""));
  EXPECT_TRUE(quests->IsActive(12));
  // The pending callbacks hear an accept's and a removal's codes.
  std::vector<std::string> heard;
  auto ok = [&](const std::any&) { heard.push_back("ok"); };
  auto failed = [&](int32_t code) { heard.push_back("failed " + std::to_string(code)); };
  quests->Send_Remove(12, ok, failed);
  EXPECT_TRUE(Dispatch(Op::QUEST_REMOVE, 0, R"({"QuestId": 12})"));
  quests->Send_Accept(12, ok, failed);
  EXPECT_FALSE(Dispatch(Op::QUEST_ACCEPT, 1451, R"({"QuestId": 12})"));
  EXPECT_THAT(heard, ElementsAre("ok", "failed 1451"));
  EXPECT_TRUE(Dispatch(Op::QUEST_UPDATE, 0, R"({"QuestData": {"QuestId": 12, "CompleteStatus": 2}})"));
  EXPECT_EQ(quests->GetActiveData()->CompleteStatus, 2);
  EXPECT_FALSE(Dispatch(Op::QUEST_UPDATE, 0, "{}"));
}

TEST_F(ChatQuestHandlersTest, MissionMessagesReachTheMissionManagerWithTheirCodes) {
  EXPECT_TRUE(Dispatch(Op::MISSION_LIST, 0, "{}"));
  EXPECT_FALSE(Dispatch(Op::MISSION_LIST, 1451, ""));
  EXPECT_TRUE(Dispatch(Op::MISSION_UPDATE, 0, "{}"));
  EXPECT_FALSE(Dispatch(Op::MISSION_UPDATE, 1300, ""));
  std::vector<int32_t> failures;
  GMissionMgr::Get()->Send_Completed(1, 1, nullptr, [&](int32_t code) { failures.push_back(code); });
  EXPECT_FALSE(Dispatch(Op::MISSION_REWARD, 1300, ""));
  EXPECT_THAT(failures, ElementsAre(1300));
}

}  // namespace
