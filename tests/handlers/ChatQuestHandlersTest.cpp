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

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using handlertest::HandlerTest;
using Op = OperationCode;

class ChatQuestHandlersTest : public HandlerTest, public GStageSeam {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GStageSeam>(*this));
    chatBadge.Watch(NewMarkType::Chat);
    Connect();
  }
  template <class Record>
  bool Recv(const char* name, const Record* data, int32_t code) {
    record.push_back(std::string(name) + (data ? " record " : " none ") + std::to_string(code));
    return answer;
  }
  bool QuestRecv_Initialize(const NDQuestList* d, int32_t c) override { return Recv("Quest.Initialize", d, c); }
  bool QuestRecv_Accept(const NDQuestAccept* d, int32_t c) override { return Recv("Quest.Accept", d, c); }
  bool QuestRecv_Reward(const NDQuestReward* d, int32_t c) override { return Recv("Quest.Reward", d, c); }
  bool QuestRecv_Update(const NDQuestUpdate* d, int32_t c) override { return Recv("Quest.Update", d, c); }
  bool QuestRecv_Remove(const NDQuestRemove* d, int32_t c) override { return Recv("Quest.Remove", d, c); }
  bool MissionRecv_FullList(const NDMissionList* d, int32_t c) override { return Recv("Mission.FullList", d, c); }
  bool MissionRecv_Completed(const NDMissionRewardUpdate* d, int32_t c) override {
    return Recv("Mission.Completed", d, c);
  }
  bool MissionRecv_Update(const NDMissionUpdate* d, int32_t c) override { return Recv("Mission.Update", d, c); }

  // The chat log as it stands (the chat tips add lines as frames pass: the
  // messages here are dispatched without a frame).
  std::vector<NDChatReponse> Lines() const { return GChatMgr::Get()->GetMessage(); }
  handlertest::BadgeWatch chatBadge;
  bool answer = true;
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

TEST_F(ChatQuestHandlersTest, QuestAndMissionMessagesReachTheirManagersWithTheirCodes) {
  const std::pair<Op, const char*> rows[] = {
      {Op::QUEST_LIST, "Quest.Initialize"},   {Op::QUEST_ACCEPT, "Quest.Accept"},
      {Op::QUEST_REWARD, "Quest.Reward"},     {Op::QUEST_UPDATE, "Quest.Update"},
      {Op::QUEST_REMOVE, "Quest.Remove"},     {Op::MISSION_LIST, "Mission.FullList"},
      {Op::MISSION_REWARD, "Mission.Completed"}, {Op::MISSION_UPDATE, "Mission.Update"}};
  for (const auto& [op, name] : rows) {
    SCOPED_TRACE(name);
    record.clear();
    answer = true;
    EXPECT_TRUE(Dispatch(op, 0, "{}"));
    answer = false;
    EXPECT_FALSE(Dispatch(op, 1451, ""));
    EXPECT_THAT(record, ElementsAre(std::string(name) + " record 0", std::string(name) + " none 1451"));
  }
}

}  // namespace
