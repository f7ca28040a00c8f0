// The duel candidates: the five orders with their ties, the list drawn from
// the server's answers with the sort kept across lists, a row's request with
// the day's-score warning, and the wait for the answer with every touch
// blocked: the refusal after 6 s, and a close in the middle that frees the
// touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "net/KavraEngine.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "player/social/GChatMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/duel/GSocialDuelSort.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/duel/GUISocialDuelUserSlot.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/social/SocialWindowsFixture.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using Op = OperationCode;
using S = Type_UIGameString;

NDPvpSuggestUser User(const std::string& name, int32_t level, int32_t power, uint32_t id = 0) {
  NDPvpSuggestUser u;
  u.Name = name;
  u.Level = level;
  u.CombatScore = power;
  u.PlayerId = id;
  return u;
}

std::string Order(const std::vector<NDPvpSuggestUser>& users) {
  std::string out;
  for (const auto& u : users) out += (out.empty() ? "" : " ") + u.Name + std::to_string(u.PlayerId);
  return out;
}

TEST(SocialDuelSortTest, FiveOrdersBreakTiesByTheirKeysAndKeepTheListOrderOfFullTies) {
  // Ids tell entries equal in every key apart: Cora1 and Cora2 tie fully.
  const std::vector<NDPvpSuggestUser> users = {User("Cora", 10, 500, 1), User("Abel", 20, 500, 0),
                                               User("Bren", 10, 500, 0), User("Cora", 10, 500, 2),
                                               User("Abel", 10, 300, 0), User("Dax", 10, 900, 0)};
  struct Case {
    S type;
    std::string order;
  };
  const Case cases[] = {
      {S::Sort_Type_Base, "Abel0 Abel0 Bren0 Cora1 Cora2 Dax0"},
      // Level, then name ascending, then battle power ascending.
      {S::Sort_BTN_SortLevelHigh, "Abel0 Abel0 Bren0 Cora1 Cora2 Dax0"},
      {S::Sort_BTN_SortLevelLow, "Abel0 Bren0 Cora1 Cora2 Dax0 Abel0"},
      // Battle power, then level the same way, then name descending.
      {S::Sort_BTN_SortBPHigh, "Dax0 Abel0 Cora1 Cora2 Bren0 Abel0"},
      {S::Sort_BTN_SortBPLow, "Abel0 Cora1 Cora2 Bren0 Abel0 Dax0"},
      {S::None, "Cora1 Abel0 Bren0 Cora2 Abel0 Dax0"},  // not an order: untouched
  };
  for (const Case& c : cases) {
    std::vector<NDPvpSuggestUser> list = users;
    GSocialDuelListSort::UsersSort(c.type, list);
    EXPECT_EQ(Order(list), c.order) << static_cast<int>(c.type);
  }
  // Equal level and name: the level orders take the lower battle power first.
  std::vector<NDPvpSuggestUser> twins = {User("Eve", 5, 900, 1), User("Eve", 5, 100, 2)};
  GSocialDuelListSort::UsersSort(S::Sort_BTN_SortLevelHigh, twins);
  EXPECT_EQ(Order(twins), "Eve2 Eve1");
  GSocialDuelListSort::UsersSort(S::Sort_BTN_SortBPHigh, twins);
  EXPECT_EQ(Order(twins), "Eve1 Eve2");
}

class SocialDuelWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_fields.sql"},
                socialtest::UIStringRows({{202014, 1}, {202017, 0}, {100230, 0}, {100208, 2}}));
    Answer(Op::PVP_SOCIAL_FRIEND, R"({"Users": [{"PlayerId": 5, "Name": "Cora", "Level": 9, "CombatScore": 700},
                                  {"PlayerId": 6, "Name": "[b]Abel[/b]", "Level": 12, "CombatScore": 900}]})");
    Answer(Op::PVP_SOCIAL_SUGGEST, R"({"Users": [{"PlayerId": 7, "Name": "Bren", "Level": 30, "CombatScore": 100},
                                  {"PlayerId": 8, "Name": "Dax", "Level": 3, "CombatScore": 900}]})");
    // The server takes a request: an answer without a record.
    Answer(Op::PVP_REQUEST, "");
  }
  GUISocialDuel* Open() {
    auto* wnd = mgr->ShowUI<GUIWindowSocialDuel>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    GUISocialDuel* part = wnd->Part();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return part->m_Data.size() == 2; }));
    Step(2);
    return part;
  }
  std::string Names(const GUISocialDuel* part) const {
    std::string out;
    for (const auto& u : part->m_Data) out += (out.empty() ? "" : " ") + u.Name;
    return out;
  }
  std::vector<GUISocialDuelUserSlot*> Rows(GUISocialDuel* part) const {
    std::vector<GUISocialDuelUserSlot*> rows;
    for (auto* row : part->gameObject()->GetComponentsInChildren<GUISocialDuelUserSlot>())
      if (row->m_Data) rows.push_back(row);
    return rows;
  }
  size_t Requests() const { return Count(Op::PVP_REQUEST); }
  // Sends a duel request from the first row and waits for the server's answer.
  void RequestAndWait(GUISocialDuel* part) {
    const size_t before = Requests();
    auto rows = Rows(part);
    ASSERT_FALSE(rows.empty());
    rows[0]->OnDuel();
    // Frames of no game time: the tests time the wait that this starts.
    ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return part->IsWaiting(); }));
    ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
    EXPECT_EQ(Requests(), before + 1);
  }
};

TEST_F(SocialDuelWindowsTest, TheFriendListShowsByNameFirstAndAPickedOrderOutlivesTheNextList) {
  GUISocialDuel* part = Open();
  EXPECT_EQ(Names(part), "Cora [b]Abel[/b]");  // the first list of the part: by name
  EXPECT_TRUE(part->FriendTabMark->activeSelf());
  EXPECT_FALSE(part->SuggestSelectAmrk->activeSelf());
  auto rows = Rows(part);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->PlayerName->GetText(), GChatMgr::EscapeMarkup("[b]Abel[/b]"));
  EXPECT_NE(rows[1]->PlayerName->GetText(), "[b]Abel[/b]");
  EXPECT_EQ(rows[0]->CombatPoint->GetText(), "700");

  // Battle power high, then the suggestions arrive: still by battle power.
  part->Sorter->UpdateData(std::make_shared<std::any>(S::Sort_BTN_SortBPHigh), true);
  EXPECT_EQ(Names(part), "[b]Abel[/b] Cora");
  part->OnSuggestList();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Names(part) == "Dax Bren"; }));
  EXPECT_FALSE(part->FriendTabMark->activeSelf());
  EXPECT_TRUE(part->SuggestSelectAmrk->activeSelf());

  // A refresh within 0.5 s of the last does nothing; later it asks the list of its kind.
  const size_t suggests = Count(Op::PVP_SOCIAL_SUGGEST);
  StepSeconds(0.6f);
  part->OnRefresh();
  part->OnRefresh();
  // The request goes as the first is pressed: waited for on frames of no game time.
  EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return Count(Op::PVP_SOCIAL_SUGGEST) > suggests; }));
  // Past the half second with no press: the refused press left nothing to send.
  StepSeconds(0.6f);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_SOCIAL_SUGGEST), suggests + 1);
}

TEST_F(SocialDuelWindowsTest, ARequestWarnsOnlyPastTheDaysScoreAndGoesOutWithThePlayersObjectId) {
  GUISocialDuel* part = Open();
  me.data.PvPScoreMaxPerDay = 10;  // equal to the day's maximum: no warning
  RequestAndWait(part);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  const std::string body = Bodies(Op::PVP_REQUEST).back();
  EXPECT_NE(body.find("\"TargetId\":" + std::to_string(ObjectGuid(5, HighId::Player).Full)), std::string::npos)
      << body;
  part->StopWaitTimer();

  me.data.PvPScoreMaxPerDay = 11;
  Rows(part)[0]->OnDuel();
  EXPECT_EQ(BoxText(), "202014 10");
  boxes->Press(GMessageBoxButton::Cancel);
  Step(10);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Requests(), 1u);
  Rows(part)[0]->OnDuel();
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Requests() == 2; }));
}

TEST_F(SocialDuelWindowsTest, WaitingBlocksEveryTouchUntilTheSixSecondRefusal) {
  GUISocialDuel* part = Open();
  RequestAndWait(part);
  EXPECT_TRUE(part->WaitGroup->activeSelf());
  EXPECT_TRUE(TouchBlocked());
  StepSeconds(5.0f);
  EXPECT_TRUE(TouchBlocked());
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  StepSeconds(1.5f);
  EXPECT_EQ(BoxText(), "202017");
  EXPECT_FALSE(TouchBlocked());
  EXPECT_FALSE(part->WaitGroup->activeSelf());
  EXPECT_FALSE(part->IsWaiting());
}

TEST_F(SocialDuelWindowsTest, ClosingTheWindowWhileItWaitsEndsTheWaitAndFreesTheTouches) {
  GUISocialDuel* part = Open();
  RequestAndWait(part);
  ASSERT_TRUE(TouchBlocked());
  mgr->CloseUI<GUIWindowSocialDuel>(false);
  Step(2);
  EXPECT_FALSE(TouchBlocked());
  EXPECT_FALSE(part->IsWaiting());
  StepSeconds(7.0f);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);  // no late refusal
}

}  // namespace
