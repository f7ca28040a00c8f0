// The military-rank page: the page drawn from the player data and from a grow
// answer, the grow buttons' looks at the cap and at the last rank, the chart's
// weights, the rank list's marks, the grow question and its checks against
// the stand-in game server, and the rank-up timeline with its result.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_MilitaryRank.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/rank/GUIMilitaryRank.h"
#include "ui/social/rank/GUIMilitaryRankSlot.h"
#include "ui/social/rank/GUIMilitaryRank_GrowRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank.h"
#include "ui/social/rank/GUIWindowMilitaryRank_GrowRank.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPolygons.h"

namespace {

using Op = OperationCode;

// Extra rows laid over the shared fixture data. UIStringRows maps a text id to its number of
// arguments, and such a text reads back as the id followed by its arguments, so the box checks
// below can compare ids and values instead of real wording. For example, 140210 takes two and
// shows as "140210 200 Intelligence 이름".
std::string Rows() {
  // A last rank (order 20) after the fixture's three.
  return socialtest::UIStringRows({{140210, 2}, {140214, 0}, {140226, 2}}) +
         R"SQL(INSERT INTO "MilitaryRank" VALUES (4, 4, 20, 99, 900, 0, 0, 'Icon_Rank20');)SQL";
}

// Draws the page for a local avatar whose rank data lives in me.data. Tests change me.data after
// SetUp, and the page picks up the new values on its next draw or click, so a case needs no second
// avatar.
class MilitaryRankWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/guild_mission_holystone.sql"},
                                   Rows());
    // The headless presenter keeps the open box in memory, so a test can read its message and
    // press its buttons without a drawn window.
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    testsupport::SetUpWorldContent();
    me.data.Job = 1;
    me.data.Level = 20;
    // Rank order 2 (cap 10, 200 points a growth); Strength at the cap.
    me.data.MilGrade = 1;
    // Covers one growth at 200 points and leaves 50, the amount the scripted grow answer reports.
    me.data.MilPoint = 250;
    me.data.MilStrength = 10;
    me.data.MilVitality = 5;
    me.data.MilWisdom = 0;
    me.data.MilConcentration = 2;
    me.data.MilIntelligence = 7;
    ASSERT_TRUE(me.Make());
  }
  // Returns the page once its window is visible and two more frames have run, so the texts and
  // looks can be read. The wait uses EXPECT because a fatal ASSERT needs a function that returns
  // void.
  GUIMilitaryRank* Open(ObjectArray params = {}) {
    auto* wnd = mgr->ShowUI<GUIWindowMilitaryRank>(std::move(params));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->GetChildWnd<GUIMilitaryRank>();
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  // Which grow buttons show their usable look, in the order Str Int Con Wis Vit.
  static std::string Looks(const GUIMilitaryRank* page) {
    // One character per ability: "+" for usable, "-" for capped, "?" when both looks or neither
    // show. Strength at 10 of 10 with the rest below gives "-++++".
    std::string out;
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the others can then be bare braces.
    for (auto [on, off] : {std::pair{&page->Btn_Str_On, &page->Btn_Str_Off}, {&page->Btn_Int_On, &page->Btn_Int_Off},
                           {&page->Btn_Con_On, &page->Btn_Con_Off}, {&page->Btn_Wis_On, &page->Btn_Wis_Off},
                           {&page->Btn_Vit_On, &page->Btn_Vit_Off}})
      out += Active(*on) && !Active(*off) ? "+" : (!Active(*on) && Active(*off) ? "-" : "?");
    return out;
  }
  // An empty string stands for no open box, so a missing box fails a text comparison instead of
  // crashing.
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  // Runs 30 frames to the second. The added half rounds to the nearest frame: 2.8 s is 84 frames,
  // even if the float product lands just under 84.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30 + 0.5f)); }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
};

TEST_F(MilitaryRankWindowsTest, TheChartWeighsEachAbilityAgainstTheCapWithASpikeForNothing) {
  struct Case {
    std::vector<float> values;
    int32_t cap;
    std::vector<float> weights;
  };
  // A weight is value / cap with a floor of 0.1, so 2 of 10 gives 0.2 while 0 of 10 gives 0.1. The
  // first case uses the fixture's abilities in chart order: Strength, Vitality, Wisdom,
  // Concentration, Intelligence.
  const std::vector<Case> cases = {
      {{10, 5, 0, 2, 7}, 10, {1.0f, 0.5f, 0.1f, 0.2f, 0.7f}},
      {{0, 0, 0, 0, 0}, 5, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
      {{3, 4, 5, 6, 7}, 0, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},  // no cap: no NaN
      {{5}, 10, {0.5f, 0.1f, 0.1f, 0.1f, 0.1f}},              // missing abilities count 0
  };
  for (const Case& c : cases) {
    const std::vector<float> got = GUIMilitaryRank::Weights(c.values, c.cap);
    ASSERT_EQ(got.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(got[i], c.weights[i]) << "cap " << c.cap << " corner " << i;
  }
}

TEST_F(MilitaryRankWindowsTest, ThePageShowsTheRankTheAbilitiesTheirLooksAndTheRankList) {
  GUIMilitaryRank* page = Open();
  ASSERT_NE(page, nullptr);
  // MilGrade counts one below RankOrder: grade 1 is the row of order 2, and the next name comes
  // from order 3.
  EXPECT_EQ(page->CurRankName->GetText(), "GuardSoldier 이름");
  EXPECT_EQ(page->NextRankName->GetText(), "CombatSoldier 이름");
  EXPECT_EQ(page->RankPoint->GetText(), "250");
  EXPECT_EQ(page->Abi_Str->GetText(), "10");
  EXPECT_EQ(page->Abi_Int->GetText(), "7");
  EXPECT_EQ(Looks(page), "-++++");  // Strength at the cap of 10
  ASSERT_EQ(page->m_PentagonBG->m_listWeight.size(), 5u);
  EXPECT_FLOAT_EQ(page->m_PentagonBG->m_listWeight[2], 0.1f);  // Wisdom 0
  EXPECT_FALSE(page->isFirstOpen);
  // Highest first; the current rank selected, the passed one complete, the one ahead grey.
  ASSERT_EQ(page->m_Datas.size(), 4u);
  EXPECT_EQ(page->m_Datas.front()->RankOrder, 20);
  std::map<std::string, const GUIMilitaryRankSlot*> rows;
  for (const GUIMilitaryRankSlot* row : page->gameObject()->GetComponentsInChildren<GUIMilitaryRankSlot>(false))
    rows[row->Title->GetText()] = row;
  // The map is keyed by title, so four entries also prove that the four titles differ.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(Active(rows["TrainingSoldier 이름"]->CompleteFlag));
  EXPECT_TRUE(Active(rows["GuardSoldier 이름"]->SelectIcon));
  EXPECT_FALSE(Active(rows["GuardSoldier 이름"]->CompleteFlag));
  const auto* ahead = rows["CombatSoldier 이름"]->GetComponentInChildren<engine::Widget>(true);
  EXPECT_TRUE(ahead && ahead->grayscale());
  EXPECT_FALSE(rows["GuardSoldier 이름"]->GetComponentInChildren<engine::Widget>(true)->grayscale());
}

TEST_F(MilitaryRankWindowsTest, AtTheLastRankEveryButtonIsCappedAndAGrowDoesNothing) {
  // Grade 20 would point at order 21, which has no row; the page is expected to stay on the last
  // row, order 20.
  me.data.MilGrade = 20;
  GUIMilitaryRank* page = Open();
  EXPECT_EQ(page->m_Data->RankOrder, 20);
  EXPECT_EQ(Looks(page), "-----");
  EXPECT_EQ(page->NextRankName->GetText(), "");
  page->OnGrow_Int();
  // Without a question box there is nothing to confirm, so the click ends here.
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
}

TEST_F(MilitaryRankWindowsTest, AGrowAsksSendsWhenThePointsSufficeAndTheAnswerRedrawsThePage) {
  testsupport::StandInGameServer game;
  // Ability 2 is Intelligence, but its value stands last in MilAbilitys, where 7 becomes 8. Grade
  // and NewGrade are equal, which makes this a plain growth without a rank-up.
  game.Script(static_cast<int16_t>(Op::MILITARY_GROW),
              {{static_cast<int16_t>(Op::MILITARY_GROW), 0,
                R"({"Ability":2,"Grade":1,"NewGrade":1,"MilAbilitys":[10,5,0,2,8],"MilPoint":50})"}});
  KavraEngine::Get()->Connect(game.address(), game.port(), "key-1");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
  GUIMilitaryRank* page = Open();

  page->OnGrow_Str();  // at the cap
  EXPECT_EQ(BoxText(), "[T]스탯이 최대치입니다");
  boxes->Press(GMessageBoxButton::OnlyOK);

  page->OnGrow_Int();
  EXPECT_EQ(BoxText(), "140210 200 Intelligence 이름");
  boxes->Press(GMessageBoxButton::OK);
  // The capped Strength click sent nothing: the first body to arrive is the one for Intelligence.
  ASSERT_TRUE(testsupport::StepUntil(
      *m_engine, [&] { return game.Bodies(static_cast<int16_t>(Op::MILITARY_GROW)).size() == 1; }));
  EXPECT_NE(game.Bodies(static_cast<int16_t>(Op::MILITARY_GROW))[0].find(R"("Ability":2)"), std::string::npos);
  // The 50 is the answer's MilPoint, so this wait ends once the answer has been drawn.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return page->RankPoint->GetText() == "50"; }));
  EXPECT_EQ(page->Abi_Int->GetText(), "8");
  EXPECT_EQ(mgr->GetUI<GUIWindowMilitaryRank_GrowRank>(), nullptr);  // no rank-up
  // Concentration, the last of the five, is raised the same way.
  me.data.MilPoint = 200;
  // Exactly 200 points meet the cost of 200, so the request goes out; the case with 199 below is
  // the other side of that limit.
  page->OnGrow_Con();
  boxes->Press(GMessageBoxButton::OK);
  ASSERT_TRUE(testsupport::StepUntil(
      *m_engine, [&] { return game.Bodies(static_cast<int16_t>(Op::MILITARY_GROW)).size() == 2; }));
  EXPECT_NE(game.Bodies(static_cast<int16_t>(Op::MILITARY_GROW))[1].find(R"("Ability":5)"), std::string::npos);

  // Too few points: the shortage box and no request.
  me.data.MilPoint = 199;
  // The question still opens with too few points; the check comes after OK, which swaps it for the
  // shortage box.
  page->OnGrow_Vit();
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_EQ(BoxText(), "140214");
  Step(10);
  // Waits until the server holds everything the client wrote, so an unwanted third request would
  // be counted below.
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(game));
  EXPECT_EQ(game.Bodies(static_cast<int16_t>(Op::MILITARY_GROW)).size(), 2u);
}

TEST_F(MilitaryRankWindowsTest, ARankUpBlocksTouchesShowsTheResultAfterThreeSecondsAndRedrawsFromThePlayerData) {
  // The effect's prefab has to exist before Begin, which loads it into m_Fx.
  Put("UI3dRes/EF_UI_HUD_Rank_Frame.prefab", R"({"root": {"name": "EF_UI_HUD_Rank_Frame"}})");
  GUIMilitaryRank* page = Open();
  NDMilitaryGrow up;
  up.Ability = 1;
  up.Grade = 1;
  up.NewGrade = 2;
  up.MilAbilitys = std::vector<int32_t>{10, 5, 0, 2, 7};
  // Differs from the 250 in me.data, so the point text later tells which source the page was drawn
  // from.
  up.MilPoint = 50;
  me.data.MilGrade = 2;  // the server's update comes with the answer
  // Hands the answer straight to the page, so this test needs no server.
  page->Begin(up);
  Step(2);
  EXPECT_EQ(page->m_Data->RankOrder, 3);
  EXPECT_NE(page->m_Fx, nullptr);
  // During the effect the chart is full at every corner, whatever the abilities are.
  for (float w : page->m_PentagonBG->m_listWeight) EXPECT_FLOAT_EQ(w, 1.0f);
  auto* block = mgr->GetUI<GUIBlockTouchEventWindow>();
  EXPECT_TRUE(block && block->IsVisible());

  // With the two frames above, this reaches about 2.87 s, just short of the three-second mark; the
  // next 0.4 s crosses it.
  StepSeconds(2.8f);
  EXPECT_EQ(mgr->GetUI<GUIWindowMilitaryRank_GrowRank>(), nullptr);
  StepSeconds(0.4f);
  auto* result = mgr->GetUI<GUIWindowMilitaryRank_GrowRank>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return result->IsVisible(); }));
  auto* shown = result->GetChildWnd<GUIMilitaryRank_GrowRank>();
  EXPECT_EQ(shown->Title->GetText(), "CombatSoldier 이름");
  EXPECT_EQ(shown->m_Data.size(), 3u);  // every buff up to the new rank (ids 1 to 3)
  EXPECT_EQ(page->RankPoint->GetText(), "250");  // redrawn from the player data
  EXPECT_NE(page->m_Fx, nullptr);
  // The effect outlives the result's arrival and is gone by about 4.6 s, while the touch block
  // stays until 5 s.
  StepSeconds(1.3f);
  EXPECT_EQ(page->m_Fx, nullptr);
  StepSeconds(1.0f);
  EXPECT_FALSE(block->IsVisible());  // 5 s in all

  result->onBack();
  Step(2);
  EXPECT_FALSE(result->IsVisible());
}

}  // namespace
