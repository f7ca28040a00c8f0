// The chat tips: a tip line and an event line at the intervals of the master
// data, each cycle showing every line of its kind once before starting over.

#include "player/social/GChatTipSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "player/PlayerTest.h"
#include "player/social/GChatMgr.h"

namespace {

class GChatTipSystemTest : public playertest::PlayerTest {
 protected:
  // Three tips every 2 s (2,500 ms: whole seconds count), one event line every 3 s.
  std::string ExtraSql() const override {
    return R"(
      DELETE FROM "System_ChatMessage";
      INSERT INTO "System_ChatMessage" ("ID", "ChatType", "Script_Lang") VALUES
        (11, 1, 16300011), (12, 1, 16300012), (13, 1, 16300013), (21, 2, 16300021), (31, 0, 16300031);
      INSERT INTO "Lang_ContentString_Kor" VALUES
        (16300011, 'tip A'), (16300012, 'tip B'), (16300013, 'tip C'), (16300021, 'event'), (16300031, 'other');
      UPDATE "Type_ChatMessage" SET "IntervalTime" = 2500 WHERE "ID" = 1;
      UPDATE "Type_ChatMessage" SET "IntervalTime" = 3000 WHERE "ID" = 2;)";
  }
  // The chat lines of a kind in the log, in order.
  static std::vector<std::string> Lines(Type_Chat type) {
    std::vector<std::string> out;
    GChatMgr& chat = *GChatMgr::Get();
    chat.SetChatShowType(type);
    for (const NDChatReponse& line : chat.GetMessage())
      if (line.ChatType == static_cast<int32_t>(type)) out.push_back(line.Message);
    return out;
  }
  void Seconds(float s) { Step(static_cast<int>(s * 10 + 0.5f), 0.1f); }
};

TEST_F(GChatTipSystemTest, TipsAndEventsComeAtTheirIntervalsEachLineOncePerCycle) {
  GChatMgr::Get();  // the chat model starts the tips
  GChatTipSystem* tips = GChatTipSystem::Get();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->TipInterval(), 2);
  EXPECT_EQ(tips->EventInterval(), 3);
  EXPECT_EQ(tips->Tips().size(), 3u);
  EXPECT_EQ(tips->Events().size(), 1u);

  Seconds(1.9f);
  EXPECT_TRUE(Lines(Type_Chat::Tip).empty());
  Seconds(0.2f);
  EXPECT_EQ(Lines(Type_Chat::Tip).size(), 1u);
  EXPECT_TRUE(Lines(Type_Chat::Event).empty());
  Seconds(1.0f);  // 3.1 s
  EXPECT_EQ(Lines(Type_Chat::Event), (std::vector<std::string>{"event"}));

  // Thirty tips: ten whole cycles, each of the three lines once in each.
  Seconds(57.0f);  // 60.1 s
  const std::vector<std::string> shown = Lines(Type_Chat::Tip);
  ASSERT_EQ(shown.size(), 30u);
  for (size_t cycle = 0; cycle < 10; ++cycle) {
    const std::set<std::string> lines(shown.begin() + 3 * cycle, shown.begin() + 3 * cycle + 3);
    EXPECT_EQ(lines, (std::set<std::string>{"tip A", "tip B", "tip C"})) << cycle;
  }
  EXPECT_EQ(Lines(Type_Chat::Event).size(), 20u);  // the one event line again each time

  // Disposed: nothing more.
  tips->Dispose();
  Seconds(10);
  EXPECT_EQ(Lines(Type_Chat::Tip).size(), 30u);
  EXPECT_TRUE(tips->Tips().empty());
}

// Without the tips' interval row and without event lines.
class GChatTipSystemBareTest : public GChatTipSystemTest {
 protected:
  std::string ExtraSql() const override {
    return GChatTipSystemTest::ExtraSql() +
           R"(DELETE FROM "Type_ChatMessage" WHERE "ID" = 1; DELETE FROM "System_ChatMessage" WHERE "ChatType" = 2;)";
  }
};

TEST_F(GChatTipSystemBareTest, AMissingIntervalRowWaitsAMillionSecondsAndAKindWithoutLinesShowsNothing) {
  GChatMgr::Get();
  GChatTipSystem* tips = GChatTipSystem::Get();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->TipInterval(), GChatTipSystem::kMissingInterval);
  EXPECT_EQ(tips->Tips().size(), 3u);
  EXPECT_TRUE(tips->Events().empty());
  Seconds(7);
  EXPECT_TRUE(Lines(Type_Chat::Tip).empty());
  EXPECT_TRUE(Lines(Type_Chat::Event).empty());
}

}  // namespace
