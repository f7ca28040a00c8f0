// The result frames: the stage's stars in their order and counts reset on a
// reused frame; the level-up gauge across two levels with the statistics and
// rewards of each level reached; the reward cards sliding in after the bonus
// categories, the bonus cards, and card rewards shown by their card.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/battleresult/GResultCategoryEvent.h"
#include "ui/stage/battleresult/GResultRewardInfo.h"
#include "ui/stage/battleresult/GUIBattleResult_LevelUp.h"
#include "ui/stage/battleresult/GUIBattleResult_Normal.h"
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"
#include "ui/stage/GUIItem.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/widgets/GUIGoldFlow.h"

namespace {

// Warrior statistics of levels 2 and 3 (none for 4), rewards of level 3.
constexpr const char* kSql = R"SQL(
  INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "Strength", "Intelligence", "Vitality", "Wisdom",
    "Concentration", "MP", "CardCount") VALUES (102, 1, 2, 21, 22, 23, 24, 25, 26, 27),
    (103, 1, 3, 31, 32, 33, 34, 35, 36, 37);
  INSERT INTO "Reward_PlayerLevel" ("ID", "Job", "Level", "Item01", "Count01", "Item02", "Count02", "Item03",
    "Count03", "Item04", "Count04", "Card05", "Card06") VALUES (30, 1, 3, 50001, 2, 0, 0, 50003, 1, 0, 0, 10101, 0);
)SQL";

class BattleResultFramesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_items.sql", "masterdata/content_cards.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   kSql);
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Level = 4;
    me.data.Exp = 100;
    ASSERT_NE(me.Make(), nullptr);
  }
  // Opens the frame's shell by its typed show.
  template <class Window, class Frame, class... Args>
  Frame* Show(Args... args) {
    auto* w = mgr->OpenUI<Window>([=](Window& wnd) { wnd.Begin(args...); });
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    Step();
    return w ? w->template GetChildWnd<Frame>() : nullptr;
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l.Get() ? l.Get()->GetText() : "?"; }

  testsupport::LocalAvatar me;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

TEST_F(BattleResultFramesTest, StarsLightInTheirOrderAndAReusedFrameStartsItsCountsFromZero) {
  struct Case {
    int stars;
    std::vector<int> lit;
  };
  for (const Case& c : std::vector<Case>{{1, {2}}, {2, {0, 2}}, {3, {0, 2, 1}}, {0, {}}}) {
    SCOPED_TRACE(c.stars);
    NDGameResult r;
    r.Success = true;
    r.StarCount = c.stars;
    r.PlayTime = c.stars == 1 ? 125 : 0;
    r.Exp = c.stars == 1 ? 100 : 0;
    auto* frame = Show<GUIWindowBattleResultNormal, GUIBattleResult_Normal>(std::optional<NDGameResult>(r), 85.0f);
    ASSERT_NE(frame, nullptr);
    // Each star lands (0.5 s) and waits 0.3 s before the next; all are lit within 3 s of the slide.
    std::vector<int> order;
    for (int f = 0; f < 120; ++f) {
      Step();
      for (int s = 0; s < 3; ++s)
        if (frame->FullStars[s].Get()->activeSelf() && std::find(order.begin(), order.end(), s) == order.end())
          order.push_back(s);
    }
    EXPECT_EQ(order, c.lit);
    EXPECT_EQ(frame->effectCount, c.stars);
    if (c.stars == 1) {
      EXPECT_EQ(frame->Label_ClearTimeMinute.Get()->m_label.Get()->GetText(), "02");
      EXPECT_EQ(frame->Label_ClearTimeSecond.Get()->m_label.Get()->GetText(), "05");
      EXPECT_EQ(frame->Label_GainExp.Get()->m_label.Get()->GetText(), "100");
    } else {
      // The numbers of the earlier result are gone.
      EXPECT_EQ(frame->Label_GainExp.Get()->m_label.Get()->GetText(), "0");
    }
    mgr->CloseUI<GUIWindowBattleResultNormal>(false);
    Step();
  }
}

TEST_F(BattleResultFramesTest, TheLevelUpGaugeStopsAtEachLevelWithItsStatisticsAndRewards) {
  EnableLog();
  GUserDataMgr::Get()->SetCurrentLevExp(2, 50);
  auto* frame = Show<GUIWindowBattleResultLevelUp, GUIBattleResult_LevelUp>(170.0f / 3);
  ASSERT_NE(frame, nullptr);
  EXPECT_FLOAT_EQ(frame->m_DivStepTime, 170.0f / 6);
  EXPECT_EQ(Text(frame->prevStr), "21");
  EXPECT_EQ(Text(frame->nextStr), "21");
  // The gauge reaches level 3 and waits there.
  Step(90);
  EXPECT_EQ(frame->prevLevel, 3);
  EXPECT_EQ(Text(frame->LevelLabel), "3");
  EXPECT_EQ(Text(frame->prevStr), "21");
  EXPECT_EQ(Text(frame->nextStr), "31");
  EXPECT_EQ(Text(frame->nextCard), "37");
  int shown = 0;
  for (const auto& icon : frame->rewardItems) shown += icon.Get()->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3);  // two items and a card
  EXPECT_TRUE(frame->ConfirmButton.Get()->activeSelf());
  Step(90);
  EXPECT_EQ(frame->prevLevel, 3);  // still waiting for the time per level or the confirm
  // Confirm: on to level 4, which has neither statistics nor rewards.
  frame->OnEnd(false);
  Step(90);
  EXPECT_EQ(frame->prevLevel, 4);
  EXPECT_EQ(Text(frame->prevStr), "31");
  EXPECT_EQ(Text(frame->nextStr), "");
  EXPECT_TRUE(m_console->Contains("[not exist reward table] job:1 level:4"));
  shown = 0;
  for (const auto& icon : frame->rewardItems) shown += icon.Get()->gameObject()->activeSelf();
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(frame->m_IsEnd);
  // The last level is shown: confirm closes the frame and keeps the new level as the old one.
  frame->OnEnd(false);
  Step();
  EXPECT_TRUE(frame->m_IsEnd);
  EXPECT_EQ(GUserDataMgr::Get()->m_OldLevel, 4);
  EXPECT_EQ(GUserDataMgr::Get()->m_OldExp, 100);
  // Without a real level-up the frame closes at once.
  auto* again = Show<GUIWindowBattleResultLevelUp, GUIBattleResult_LevelUp>(10.0f);
  EXPECT_TRUE(again->m_IsEnd);
}

TEST_F(BattleResultFramesTest, RewardCardsSlideInAfterTheBonusCategoriesAndTurnTogether) {
  GResultRewardInfo info;
  info.FieldType = Type_Field::BattleField;
  info.RewardFlag = Type_RewardFlag::Group | Type_RewardFlag::HotTime | Type_RewardFlag::StageClear;
  info.RewardLists = {{BattleRewardItemType::Gold, 3001, 100},
                      {BattleRewardItemType::Card, 1001003, 1},
                      {BattleRewardItemType::Item, 3002, 2},
                      {BattleRewardItemType::Item, 3001, 1}};
  auto* frame =
      Show<GUIWindowBattleResultReward, GUIBattleResult_Reward>(std::optional<GResultRewardInfo>(info), 85.0f);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->rewardCards.size(), 4u);
  EXPECT_EQ(frame->CheckBonusCount(), 2);
  std::vector<bool> bonus;
  for (const auto& c : frame->rewardCards) bonus.push_back(c.Get()->m_IsBonus);
  EXPECT_EQ(bonus, (std::vector<bool>{false, false, true, true}));
  GResultCategoryEvent* categories = frame->LeftCategoryEvent.Get();
  // 0.5 s: the party lights; 1.0 s: hot time; the cards then slide in 0.3 s each.
  Step(16);
  EXPECT_TRUE(categories->IsOn(Type_RewardFlag::Group));
  EXPECT_FALSE(categories->IsOn(Type_RewardFlag::HotTime));
  Step(15);
  EXPECT_TRUE(categories->IsOn(Type_RewardFlag::HotTime));
  EXPECT_FALSE(categories->IsOn(Type_RewardFlag::StagePerfectClear));
  EXPECT_FALSE(frame->rewardCards[0].Get()->GetClick());
  Step(51);  // 2.7 s: all four turn together
  for (const auto& c : frame->rewardCards) EXPECT_TRUE(c.Get()->GetClick());
  Step(30);
  for (const auto& c : frame->rewardCards) EXPECT_TRUE(c.Get()->IsFaceUp());
  // Face up: the icon for gold and items, the card's face for the card.
  EXPECT_TRUE(frame->rewardCards[0].Get()->Item.Get()->activeSelf());
  EXPECT_FALSE(frame->rewardCards[1].Get()->Item.Get()->activeSelf());
  EXPECT_TRUE(frame->rewardCards[1].Get()->CardIcon.Get()->gameObject()->activeSelf());
  EXPECT_FALSE(frame->isEnd);
  Step(35);  // 2 s after the turn
  EXPECT_TRUE(frame->isEnd);
  EXPECT_TRUE(boxes->History().empty());
  // A reward whose item does not exist: an empty icon and a warning box; the reveal goes on.
  mgr->CloseUI<GUIWindowBattleResultReward>(false);
  Step();
  info.RewardLists = {{BattleRewardItemType::Item, 999999, 1}};
  frame = Show<GUIWindowBattleResultReward, GUIBattleResult_Reward>(std::optional<GResultRewardInfo>(info), 85.0f);
  ASSERT_EQ(boxes->History().size(), 1u);
  EXPECT_EQ(boxes->History().back().message, "존재하지않는아이템아이디 999999\n 버그리포트 해주세요");
}

TEST_F(BattleResultFramesTest, ARaidHasNoPerfectClearAndAWeekdayNoCategoriesButBothKeepTheirBonusCards) {
  GResultRewardInfo info;
  info.RewardFlag = Type_RewardFlag::StagePerfectClear | Type_RewardFlag::Event;
  info.RewardLists = {{BattleRewardItemType::Item, 3001, 1}, {BattleRewardItemType::Item, 3002, 1}};
  info.FieldType = Type_Field::RaidField;
  auto* frame =
      Show<GUIWindowBattleResultReward, GUIBattleResult_Reward>(std::optional<GResultRewardInfo>(info), 85.0f);
  EXPECT_EQ(frame->CheckBonusCount(), 1);
  EXPECT_FALSE(frame->PerfectClearGroup.Get()->activeSelf());
  Step(30);
  EXPECT_TRUE(frame->LeftCategoryEvent.Get()->IsOn(Type_RewardFlag::Event));
  EXPECT_FALSE(frame->LeftCategoryEvent.Get()->IsOn(Type_RewardFlag::StagePerfectClear));
  mgr->CloseUI<GUIWindowBattleResultReward>(false);
  Step();
  info.FieldType = Type_Field::WeekdayField;
  frame = Show<GUIWindowBattleResultReward, GUIBattleResult_Reward>(std::optional<GResultRewardInfo>(info), 85.0f);
  EXPECT_EQ(frame->CheckBonusCount(), 2);
  EXPECT_FALSE(frame->CategoryGroup.Get()->gameObject()->activeSelf());
  Step(15 + 18 + 3);  // 0.5 s, then two cards of 0.3 s
  for (const auto& c : frame->rewardCards) EXPECT_TRUE(c.Get()->GetClick());
}

}  // namespace
