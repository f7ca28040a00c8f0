// The ranking window against the stand-in game server and the client's own
// ranking reply handlers: the rank texts, the tab bar that switches only once
// its record arrived (the latest click winning), the pages' list, graph and
// reward buttons, and the reward popups' order.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Reward_RankingPowerPoint.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "player/social/GRankMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "ui/social/SocialWindowsFixture.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/rank/GUIRankingWindow.h"
#include "ui/social/rank/GUIWndRankBase.h"
#include "ui/social/rank/GUIWndRankBase_Popup.h"
#include "player/social/GUtilForRank.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/framework/GUITabCtrl.h"

namespace {

using Op = OperationCode;
using S = Type_UIGameString;

int16_t Code(Op op) { return static_cast<int16_t>(op); }

// Maps each text id to its argument count, as the checks read texts back as the id followed by its
// arguments. The reward table is emptied first, so the popup sees just the rows 11 to 15: four of
// reward type 1 and one of type 2.
std::string TextRows() {
  const std::map<int, int> args = {{23012, 2}, {23013, 1}, {23018, 3}, {23019, 2}, {23020, 1}, {23021, 0},
                                   {23009, 1}, {23432, 2}, {23433, 2}, {23434, 2}, {23465, 1}, {23403, 1},
                                   {23406, 2}, {9001211, 0}, {60226, 1}, {130407, 0}, {23043, 0}};
  std::string sql = socialtest::UIStringRows(args);
  sql += R"SQL(
    INSERT INTO "Item" ("ID", "ItemDevName", "Category", "ItemType", "Stackable") VALUES
      (64011, 'R1', 14, 33, 1), (64012, 'R2', 14, 33, 1), (64013, 'R3', 14, 33, 1), (64014, 'R4', 14, 33, 1);
    DELETE FROM "Reward_RankingPowerPoint";
    INSERT INTO "Reward_RankingPowerPoint" ("ID", "RewardGroup", "RankingRewardType", "RankingOrder",
        "RewardItem_Warrior", "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician",
        "RewardItem_Assassin", "ItemCount_Assassin", "Script_Lang") VALUES
      (11, 1, 1, 6, 64011, 1, 0, 0, 0, 0, 0), (12, 1, 1, 7, 64012, 1, 0, 0, 0, 0, 0),
      (13, 1, 1, 8, 64013, 1, 0, 0, 0, 0, 0), (14, 1, 1, 9, 64014, 1, 0, 0, 0, 0, 0),
      (15, 1, 2, 0, 64011, 1, 0, 0, 0, 0, 0);
  )SQL";
  return sql;
}

// One player's entry for TopRanks. The name goes into the JSON unescaped, so it must hold no quote
// or backslash.
std::string Rank(int score, const std::string& name) {
  return "{\"Score\":" + std::to_string(score) + ",\"Name\":\"" + name + "\",\"GuildName\":\"\",\"Level\":30}";
}

// Builds a whole ranking answer. This week and last week share the same rank and player count, and
// canReward sets the flags of both rewards. The season time of 90030 s is 1 day, 1 hour, 0 minutes
// and 30 seconds.
std::string Record(const std::vector<std::string>& top, int ranking = 5, int total = 200, bool canReward = false) {
  std::string body = "{\"TopRanks\":[";
  // The comma goes before every entry but the first, so an empty list still gives a valid "[]".
  for (size_t i = 0; i < top.size(); ++i) body += (i ? "," : "") + top[i];
  return body + "],\"Ranking\":" + std::to_string(ranking) + ",\"PrevRanking\":" + std::to_string(ranking) +
         ",\"TotalCount\":" + std::to_string(total) + ",\"PrevTotalCount\":" + std::to_string(total) +
         ",\"Score\":100,\"PrevScore\":90,\"SeasonLeftTime\":90030,\"CanReward\":" + (canReward ? "true" : "false") +
         ",\"CanRiseReward\":" + (canReward ? "true" : "false") + "}";
}

// The tests script or push answers on m_game, step frames until the client has handled them, then
// read the tab bar and its pages. Open is the usual entry and leaves the combat-power tab
// selected.
class RankingWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    // Differs from the record's scores of 100 and 90, so the page's text shows which value was
    // used.
    me.data.CombatPoint = 80;
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_items.sql", "masterdata/quest_spell_reward_store.sql",
                 "masterdata/content_fields.sql"},
                TextRows());
  }
  // Opens the window on the combat-power tab once its record arrived.
  GUITabCtrlRank* Open(const std::string& bpRecord) {
    // The answer is scripted before the request goes out, and the window is shown after the record
    // has arrived. This order lets the window start with its data, and leaves one combat request
    // on the server's count.
    m_game.Script(Code(Op::RANK_COMBAT), {{Code(Op::RANK_COMBAT), 0, bpRecord}});
    GTCPSender::RequestRankData(RankType::BP);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [] { return GRankMgr::Get()->HasData(RankType::BP); }));
    window = GUIRankingWindow::ShowRank(RankType::BP);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return window->IsVisible(); }));
    return window->m_TabCtrl.Get();
  }
  GUITabItemRank* Tab(GUITabCtrlRank* bar, RankType type) const {
    // The RankType value is the index into the bar's children, so the tabs must stand in the order
    // of the enum.
    return bar->m_listChildCtrl[static_cast<size_t>(type)].Get();
  }
  template <class Page>
  Page* PageOf(GUITabCtrlRank* bar, RankType type) const {
    // The page is a component on the tab's first content object. It can be asked for by its own
    // class or by GUIWndRankBase, and it is reachable while its tab is not selected.
    return Tab(bar, type)->m_listContent.front()->template GetComponent<Page>();
  }
  // Counts what the server has received so far, so frames must be stepped after a click before the
  // number means anything.
  size_t Sent(Op op) const { return m_game.Bodies(Code(op)).size(); }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  GUIRankingWindow* window = nullptr;
};

TEST_F(RankingWindowsTest, RankTextsAndPercentages) {
  struct RankCase {
    int rank, total;
    std::string text;
  };
  // The share passed is p = (total - rank) * 100 / (total - 1), and the text shows 100 minus p
  // without its fraction: rank 50 of 200 gives 75.38, so 100 - 75 = 25. Rank 0 or a rank beyond
  // the total reads as 100, and a total of 0 gives an empty text.
  for (const RankCase& c : std::vector<RankCase>{{1, 200, "23012 1 0"},
                                                 {200, 200, "23012 200 100"},
                                                 {50, 200, "23012 50 25"},  // 15000 / 199 = 75.38
                                                 {0, 200, "23012 0 100"},
                                                 {7, 0, ""},
                                                 {250, 200, "23012 250 100"}})
    EXPECT_EQ(GUtilForRank::MyRankString(S::Ranking_BP_MyRankingValue, c.rank, c.total), c.text)
        << c.rank << "/" << c.total;
  struct PercentCase {
    int rank, total, percent;
  };
  // Plain rank * 100 / total with the fraction dropped: 3 of 7 is 42.86 and gives 42. A rank or a
  // total of 0 counts as 100, which also avoids dividing by zero.
  for (const PercentCase& c : std::vector<PercentCase>{{3, 7, 42}, {0, 7, 100}, {3, 0, 100}, {7, 7, 100}})
    EXPECT_EQ(GUtilForRank::MakeForPercent(c.rank, c.total), c.percent) << c.rank << "/" << c.total;
  // This is p itself, with its fraction kept.
  EXPECT_FLOAT_EQ(GUtilForRank::MyPercentForRank(50, 200), 15000.0f / 199.0f);
  struct ArrowCase {
    int lastWeek, thisWeek;
    std::string number, named;
  };
  // Text 23433 is chosen when last week's value is larger, 23432 when this week's is, and 23434
  // when they are equal. The last argument is the difference without its sign: 120 to 100 and 90
  // to 100 give 20 and 10. The overload with a name shows it in place of this week's number.
  for (const ArrowCase& c : std::vector<ArrowCase>{{120, 100, "23433 100 20", "23433 골드 20"},
                                                   {100, 100, "23434 100 0", "23434 골드 0"},
                                                   {90, 100, "23432 100 10", "23432 골드 10"}}) {
    const S high = S::Ranking_BP_ThisWeekBPScoreHigh, same = S::Ranking_BP_ThisWeekBPScoreSame,
            low = S::Ranking_BP_ThisWeekBPScoreLow;
    EXPECT_EQ(GUtilForRank::UpAndDownArrowStringMaker(high, same, low, c.lastWeek, c.thisWeek), c.number);
    EXPECT_EQ(GUtilForRank::UpAndDownArrowStringMaker(high, same, low, "골드", c.lastWeek, c.thisWeek), c.named);
  }
  struct SeasonCase {
    int seconds;
    std::string text;
  };
  // The largest unit present picks the text: days, hours and minutes from one day up, hours and
  // minutes from one hour up, minutes alone below that. Leftover seconds are dropped, so 7261 s
  // gives 2 hours 1 minute and 59 s gives 0 minutes.
  for (const SeasonCase& c : std::vector<SeasonCase>{{86400 + 300, "23018 1 0 5"},
                                                     {3599, "23020 59"},
                                                     {25 * 3600, "23018 1 1 0"},
                                                     {2 * 3600 + 61, "23019 2 1"},
                                                     {59, "23020 0"}})
    EXPECT_EQ(GUtilForRank::SeasonRemainTime(c.seconds), c.text) << c.seconds;
}

TEST_F(RankingWindowsTest, ATabSwitchesOnlyOnceItsRecordArrivedAndTheLatestClickWins) {
  GUITabCtrlRank* bar = Open(Record({Rank(10, "A")}));
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->SelectedItem(), Tab(bar, RankType::BP));
  EXPECT_TRUE(PageOf<GUIWndRankBase>(bar, RankType::BP)->IsRunning());
  // The selected tab again: nothing is sent, nothing changes.
  Tab(bar, RankType::BP)->OnClick();
  // Gives a stray request a few frames to go out; the one counted below is from Open.
  Step(3);
  EXPECT_EQ(Sent(Op::RANK_COMBAT), 1u);

  // A click before the fame record arrived: one request, the old tab stays.
  Tab(bar, RankType::Fame)->OnClick();
  // No fame answer is scripted, so the request stays open until the test sends the record itself.
  // That makes the state between click and answer observable.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(Op::RANK_FAME) == 1; }));
  Step(5);
  EXPECT_EQ(bar->SelectedItem(), Tab(bar, RankType::BP));
  // Waiting does not repeat the request.
  EXPECT_EQ(Sent(Op::RANK_FAME), 1u);
  m_game.Send(Code(Op::RANK_FAME), 0, Record({Rank(7, "F")}));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return bar->SelectedItem() == Tab(bar, RankType::Fame); }));
  EXPECT_TRUE(PageOf<GUIWndRankBase>(bar, RankType::Fame)->IsRunning());
  EXPECT_FALSE(PageOf<GUIWndRankBase>(bar, RankType::BP)->IsRunning());

  // Two clicks in a row: the raid answer arriving first does not switch to the
  // arena tab clicked last; the arena answer does.
  Tab(bar, RankType::Raid)->OnClick();
  Tab(bar, RankType::Arena)->OnClick();
  // Both requests go out; the later click replaces the tab being waited for, not the earlier
  // request.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Sent(Op::RANK_RAID) == 1 && Sent(Op::RANK_ARENA) == 1; }));
  m_game.Send(Code(Op::RANK_RAID), 0, Record({Rank(3, "R")}));
  // HasData shows that the raid answer was handled, so the unchanged tab below is not just an
  // answer still on its way.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GRankMgr::Get()->HasData(RankType::Raid); }));
  Step(3);
  EXPECT_EQ(bar->SelectedItem(), Tab(bar, RankType::Fame));
  m_game.Send(Code(Op::RANK_ARENA), 0, Record({Rank(3, "R")}) );
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return bar->SelectedItem() == Tab(bar, RankType::Arena); }));
  EXPECT_FALSE(PageOf<GUIWndRankBase>(bar, RankType::Raid)->IsRunning());

  // Closing drops the records: the next opening asks again.
  mgr->CloseUI(window, false);
  Step(3);
  EXPECT_FALSE(GRankMgr::Get()->HasData(RankType::BP));
}

TEST_F(RankingWindowsTest, ThePageListsTheTopWithMedalsDrawsTheGraphAndClaimsARewardOnce) {
  // Two players share the score 40 to test ties. Their names differ because the rows are looked up
  // by name below.
  GUITabCtrlRank* bar = Open(Record({Rank(50, "일"), Rank(40, "이"), Rank(40, "이2"), Rank(30, "삼"), Rank(20, "사")},
                                    5, 200, true));
  auto* page = PageOf<GUIWndRankBP>(bar, RankType::BP);
  EXPECT_TRUE(Active(page->LeftFrame));
  EXPECT_FALSE(Active(page->LeftBanFrame));
  // The fraction of 97.99 is dropped before subtracting, so the text shows 100 - 97 = 3 and not 2.
  EXPECT_EQ(page->m_lbMyRank->text(), "23012 5 3");  // p = 195 * 100 / 199 = 97.99
  EXPECT_EQ(page->m_lbLastWeekBP->text(), "23013 90");
  // This week's value is the avatar's combat point, not the record's score.
  EXPECT_EQ(page->m_lbCurBP->text(), "23433 80 10");
  EXPECT_TRUE(Active(page->m_GraphObj));
  EXPECT_FALSE(Active(page->RightBanFrame));
  Step(2);
  // From the record's 90030 s: one day, one hour, no full minute.
  EXPECT_EQ(page->m_lbRemainTime->text(), "23018 1 1 0");

  std::map<std::string, GUIScrollViewRankItem*> rows;
  for (GUIScrollViewRankItem* r : page->m_ScrollView->gameObject()->GetComponentsInChildren<GUIScrollViewRankItem>(false))
    rows[r->m_lbPlayer->text()] = r;
  ASSERT_EQ(rows.size(), 5u);
  struct RowCase {
    std::string name, rank, mark;
  };
  // Equal scores share a place and the next score takes the following one: 50, 40, 40, 30, 20 rank
  // as 1, 2, 2, 3, 4. The first three places show a medal and an empty number, so the fifth row is
  // the first with a number, "4".
  for (const RowCase& c : std::vector<RowCase>{{"일", "", "Deco_1st"}, {"이", "", "Deco_2nd"}, {"이2", "", "Deco_2nd"},
                                               {"삼", "", "Deco_3rd"}, {"사", "4", ""}}) {
    EXPECT_EQ(rows.at(c.name)->m_lbRanking->text(), c.rank) << c.name;
    EXPECT_EQ(rows.at(c.name)->m_SpriteMark->spriteName(), c.mark) << c.name;
  }
  EXPECT_EQ(rows.at("사")->m_lbDetailInfo->text(), "23009 20");

  // The rank reward: claimable, claimed once; the rise reward keeps its own state.
  engine::GameObject* rankButton = page->FindGameObjectInChildrenByName("Rank_Reward");
  engine::GameObject* riseButton = page->FindGameObjectInChildrenByName("Rise_Reward");
  ASSERT_TRUE(rankButton && riseButton);
  // Enabled because the record was built with canReward set, which holds for the rise reward too.
  EXPECT_TRUE(GUIRankButtonCtrl::GetCtrlStatusInGameObj(rankButton));
  m_game.Script(Code(Op::REWARD_COMBAT), {{Code(Op::REWARD_COMBAT), 0, ""}});
  EXPECT_TRUE(page->onClick(rankButton));
  // The button is waited on rather than read at once, because it goes dark after the server's
  // answer.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !GUIRankButtonCtrl::GetCtrlStatusInGameObj(rankButton); }));
  EXPECT_EQ(Sent(Op::REWARD_COMBAT), 1u);
  // Claiming one reward leaves the other claimable.
  EXPECT_TRUE(GUIRankButtonCtrl::GetCtrlStatusInGameObj(riseButton));
  EXPECT_EQ(rankButton->GetComponent<engine::Button>()->normalSprite(), "button_setup");
  page->onClick(rankButton);  // disabled now: nothing goes out
  Step(5);
  EXPECT_EQ(Sent(Op::REWARD_COMBAT), 1u);
}

TEST_F(RankingWindowsTest, APageWithoutRowsOrRanksShowsItsBanFrames) {
  // An empty list and an own rank of 0, but 200 players in total, so the ban frames cannot come
  // from an empty ranking.
  GUITabCtrlRank* bar = Open(Record({}, 0, 200));
  auto* page = PageOf<GUIWndRankBP>(bar, RankType::BP);
  EXPECT_FALSE(Active(page->LeftFrame));
  EXPECT_TRUE(Active(page->LeftBanFrame));
  // Own rank 0 this and last week: no graph, even with players.
  EXPECT_FALSE(Active(page->m_GraphObj));
  EXPECT_TRUE(Active(page->RightBanFrame));
}

TEST_F(RankingWindowsTest, AModeShortcutChecksThePlayersLevelFirst) {
  GUITabCtrlRank* bar = Open(Record({Rank(10, "A")}));
  auto* arena = PageOf<GUIWndRankArena>(bar, RankType::Arena);
  engine::GameObject* go = arena->FindGameObjectInChildrenByName("Button_GoArena");
  ASSERT_TRUE(go);
  // Set after the window opened; the level is read at the click.
  me.data.Level = 14;  // the arena opens at 15
  // True means the name was recognised, not that the player got in: the refusal appears as a box
  // naming the needed level.
  EXPECT_TRUE(arena->onClick(go));
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "60226 15");
  // A name no page knows is not handled.
  EXPECT_FALSE(arena->onClick(bar->gameObject()));
}

TEST_F(RankingWindowsTest, TheRewardPopupListsBracketsHighestIdFirstWithMedalsOnTheFirstThree) {
  // The popup opens on its own, without a ranking record, as its brackets come from the reward
  // table.
  auto* popup = mgr->ShowUI<GUIWndRankBP_Popup>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return popup->IsVisible(); }));
  Step(3);
  std::vector<int32_t> ids;
  for (const auto* row : popup->m_DataList) ids.push_back(row->ID);
  // Row 15 is missing here because its reward type is 2; it lands in m_DataUpList instead.
  EXPECT_EQ(ids, (std::vector<int32_t>{14, 13, 12, 11}));
  ASSERT_EQ(popup->m_DataUpList.size(), 1u);
  ASSERT_TRUE(popup->m_ScrollView);
  std::vector<GUIScrollViewRankPopupRank*> rows =
      popup->m_ScrollView->gameObject()->GetComponentsInChildren<GUIScrollViewRankPopupRank>(false);
  ASSERT_EQ(rows.size(), 4u);
  // By bracket (its name is kept under the medal): the medal follows the position.
  std::map<std::string, std::string> looks;
  for (GUIScrollViewRankPopupRank* r : rows) {
    // Cuts the label at its first space. Without a space, find returns npos and the whole text is
    // kept.
    const std::string bracket = r->m_RankLabel->text().substr(0, r->m_RankLabel->text().find(' '));
    // A hidden medal is noted as "label", so one map covers both looks. The first three positions
    // get medals and the last bracket keeps its text.
    looks[bracket] = r->m_RankSprite->gameObject()->activeSelf() ? r->m_RankSprite->spriteName() : "label";
    // Exactly one of medal and label may show in a row.
    EXPECT_NE(r->m_RankSprite->gameObject()->activeSelf(), r->m_RankLabel->gameObject()->activeSelf());
  }
  EXPECT_EQ(looks, (std::map<std::string, std::string>{
                       {"Rank1", "Deco_1st"}, {"Rank2", "Deco_2nd"}, {"Rank3", "Deco_3rd"}, {"Rank410", "label"}}));
}

}  // namespace

#include "player/GDataWindows.h"
#include "ui/framework/fade/GUIFadeWindow.h"

namespace {

// The ranking's request shows the window at once, or once the screen's fade
// is black.
TEST_F(RankingWindowsTest, TheRankingShowsAtOnceOrBehindTheFade) {
  m_game.Script(Code(Op::RANK_COMBAT), {{Code(Op::RANK_COMBAT), 0, Record({Rank(50, "일")})}});
  // The record is fetched first, so the first showing does not have to wait for the server.
  GTCPSender::RequestRankData(RankType::BP);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return GRankMgr::Get()->HasData(RankType::BP); }));
  // The fade window is loaded up front, so it is there when the second pass asks for a fade.
  mgr->LoadUI<GUIFadeWindow>();
  for (const bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "behind the fade" : "at once");
    GDataWindows::Get().ShowRanking({RankType::BP, fade});
    Step();
    // Read after a single frame: with the fade, the screen is already fading while the ranking may
    // still be waiting for black.
    EXPECT_EQ(mgr->IsFade(), fade);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIRankingWindow>(); }));
    mgr->CloseUI<GUIRankingWindow>(false);
    // Waits for the fade as well as the window, so the next pass starts from a clear screen.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsFade() && !mgr->IsVisible<GUIRankingWindow>(); }));
  }
}

// The reward button is enabled with its lit sprite while a reward waits, and
// disabled with the plain one otherwise; a component that is no reward button
// is left alone.
TEST_F(RankingWindowsTest, TheRewardButtonFollowsWhetherARewardWaits) {
  // This record has no reward waiting, so the lit state checked below comes from the
  // SetRankRewardButton call.
  GUITabCtrlRank* bar = Open(Record({Rank(50, "일")}));
  engine::GameObject* go = PageOf<GUIWndRankBP>(bar, RankType::BP)->FindGameObjectInChildrenByName("Rank_Reward");
  ASSERT_NE(go, nullptr);
  auto* ctrl = go->GetComponent<GUIRankButtonCtrl>();
  auto* button = go->GetComponent<engine::Button>();
  ASSERT_TRUE(ctrl && button);
  // The order matters: ending on false leaves the button disabled, which the last check relies on.
  for (const bool claimable : {true, false}) {
    SCOPED_TRACE(claimable);
    GDataWindows::Get().SetRankRewardButton(ctrl, claimable);
    EXPECT_EQ(button->isEnabled(), claimable);
    EXPECT_EQ(button->normalSprite(), claimable ? "button_setup_ON" : "button_setup");
  }
  // Passes the plain Button component instead of its GUIRankButtonCtrl. Had the call taken effect,
  // true would have enabled the button again.
  GDataWindows::Get().SetRankRewardButton(button, true);
  EXPECT_FALSE(button->isEnabled());
}

}  // namespace
