// The star reward list, opened by class name as the reward widgets open it:
// a stage field's star steps and the training steps, each with its goal, the
// reward of the player's class and its count, the received mark on the steps
// already taken; a field without steps, a reward item the item table lacks,
// the empty reopened window, the back key and the close control.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/ModelEnums.h"
#include "support/StepUntil.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/reward/GUIReward.h"
#include "ui/stage/reward/GUIRewardInfoBase.h"
#include "ui/stage/reward/GUIStageStarReward.h"
#include "ui/stage/reward/GUIWindowReward.h"
#include "ui/stage/StageWindowTest.h"
#include "ui/stage/UiTextRows.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using UI = Type_UIGameString;

// The fixture's star steps of the stone desert (1001, three steps) and of the
// training (five); the items of the first two stone desert steps of the
// Warrior and the Magician (the Warrior's second is missing), their reward
// texts, the interface texts.
const std::string kSql = testsupport::UiTextRows({{static_cast<int>(UI::Map_Local_StarTitle), "{0} 별 보상"},
                                                  {static_cast<int>(UI::Mode_Train_StarReward_Title), "훈련 보상"},
                                                  {static_cast<int>(UI::Contents_Train_StarRewardInfo), "별 {0}개"}}) +
                         R"SQL(
  INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Category", "Stackable", "Icon") VALUES
    (60001, 'StarBox', 0, 3, 99, 'Item_Box'), (60002, 'StarOrb', 0, 3, 99, 'Item_Orb'),
    (60012, 'StarOrb2', 0, 3, 99, 'Item_Orb'), (62012, 'TrainOrb', 0, 3, 99, 'Item_Orb'),
    (62022, 'TrainOrb2', 0, 3, 99, 'Item_Orb');
  INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (87001, '마법사 상자'), (87002, '마법사 구슬'),
    (87003, '전사 구슬');
  UPDATE "Reward_StageStar" SET "Reward_Warrior" = 87003 WHERE "ID" = 12;
  UPDATE "Reward_StageStar" SET "Reward_Magician" = 87001 WHERE "ID" = 11;
  UPDATE "Reward_StageStar" SET "Reward_Magician" = 87002 WHERE "ID" = 12;
)SQL";

// A row as the player sees it.
struct Row {
  std::string goal, text;
  int32_t item = 0;
  std::string count;  // the stack count shown ("" none)
  bool received = false;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.goal << " | " << r.text << " | " << r.item << " x" << r.count << (r.received ? " received" : "")
            << "}";
}

class StarRewardListBase : public stagetest::StageWindowTest {
 protected:
  void SetUp() override {
    StageWindowTest::SetUp();
  }
  // Opens the list as the stage star widget does and steps until it shows.
  GUIReward* Open(RewardCategoryType category, int received, int fieldId) {
    auto* widget = engine::GameObject::Create("StarWidget")->AddComponent<GUIStageStarReward>();
    widget->ShowRewardList(category, received, fieldId);
    GUIWindowReward* w = mgr->GetUI<GUIWindowReward>();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    Step(2);  // the list lays its rows out
    return w->Reward();
  }
  // The filled rows, top to bottom.
  static std::vector<Row> Rows(GUIReward* list) {
    std::vector<GUIRewardInfoBase*> shown;
    for (GUIRewardInfoBase* r : list->m_ScrollView->gameObject()->GetComponentsInChildren<GUIRewardInfoBase>())
      if (r->ActiveGroup->activeInHierarchy()) shown.push_back(r);
    std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
      return a->transform()->position().y > b->transform()->position().y;
    });
    std::vector<Row> rows;
    for (const GUIRewardInfoBase* r : shown) {
      const GUIItemSlot* icon = r->ItemIcon.Get();
      const DBC_Item* item = icon ? icon->ItemInfoByMdb() : nullptr;
      rows.push_back({r->MainLabel->GetText(), r->SubLabel->GetText(), item ? item->ID : 0,
                      icon && icon->ItemNumber->activeSelf() ? icon->ItemNumberText->GetText() : "",
                      r->BlockSprite->activeSelf()});
    }
    return rows;
  }
  static std::string Title(GUIReward* list) { return list->TitleLabel->GetText(); }
};

class StarRewardListTest : public StarRewardListBase {
 protected:
  void SetUp() override {
    StarRewardListBase::SetUp();
    InstallStageData({}, kSql);
  }
};

// The sample content's steps: the stone desert's and the training's.
class SampleStarRewardListTest : public StarRewardListBase {
 protected:
  void SetUp() override {
    StarRewardListBase::SetUp();
    testsupport::InstallSampleMasterData();
  }
};

TEST_F(StarRewardListTest, AFieldsStepsShowTheWarriorsRewardsAndTheFirstTwoAreReceived) {
  me.data.Job = 1;
  ASSERT_NE(me.Make(), nullptr);
  GUIReward* list = Open(RewardCategoryType::StageStar, 2, 1001);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Title(list), "돌사막 별 보상");
  // The field's steps in table order (another field's step stands between
  // them); the second step's item is not in the item table: its goal shows,
  // its reward text does not.
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"별 10개 획득", "전사 보상 상자", 60001, "", true},
                                          {"별 20개 획득", "", 0, "", true},
                                          {"별 30개 획득", "", 0, "", false}}));

  // Closed by its control, the list empties: shown again without a Begin, no rows.
  list->OnBack();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowReward>());
  mgr->ShowUI<GUIWindowReward>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowReward>(); }));
  Step(2);
  EXPECT_TRUE(Rows(list).empty());
  EXPECT_EQ(Title(list), "");
  EXPECT_TRUE(list->Infos.empty());

  // The back key closes it, and is taken.
  EXPECT_TRUE(mgr->GetUI<GUIWindowReward>()->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowReward>());
}

TEST_F(StarRewardListTest, AMagicianSeesTheMagiciansItemsAndCountsInBothLists) {
  me.data.Job = 2;
  ASSERT_NE(me.Make(), nullptr);
  GUIReward* list = Open(RewardCategoryType::StageStar, 0, 1001);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"별 10개 획득", "마법사 상자", 60002, "", false},
                                          {"별 20개 획득", "마법사 구슬", 60012, "2", false},
                                          {"별 30개 획득", "", 0, "", false}}));

  // The training list, shown over it: its steps in table order, one received.
  list->Begin(RewardCategoryType::Train, 1, 50001);
  Step(2);
  EXPECT_EQ(Title(list), "훈련 보상");
  const std::vector<Row> train = Rows(list);
  ASSERT_EQ(train.size(), 5u);
  EXPECT_EQ(train[0], (Row{"별 6개", "훈련 보상 2", 62022, "2", true}));
  EXPECT_EQ(train[1], (Row{"별 3개", "훈련 보상 1", 62012, "", false}));
  EXPECT_EQ(train[2].goal, "별 9개");
  EXPECT_EQ(train[2].text, "");  // its item is not in the item table
}

TEST_F(StarRewardListTest, AFieldWithoutStepsAndAnotherKindListNothingAndSetNoTitle) {
  me.data.Job = 1;
  ASSERT_NE(me.Make(), nullptr);
  GUIReward* list = Open(RewardCategoryType::StageStar, 0, 10012);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(Rows(list).empty());
  EXPECT_EQ(Title(list), "");
  list->Begin(RewardCategoryType::ArenaEnter, 0, 1001);
  Step(2);
  EXPECT_TRUE(Rows(list).empty());
  EXPECT_EQ(Title(list), "");

  // A row object without a list row part is warned about and left alone.
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  list->ChangeScroll(stranger, 0, 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "[RewardWindow ScrollView] Null Index Error"));
}

}  // namespace

namespace {

TEST_F(SampleStarRewardListTest, TheStoneDesertAndTheTrainingListTheirSteps) {
  me.data.Job = 3;
  ASSERT_NE(me.Make(), nullptr);
  GUIReward* list = Open(RewardCategoryType::StageStar, 1, 1001);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Title(list), "돌의 사막 별 보상");
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"별 1개 모으기", "회복 물약 3개", 14004, "3", true},
                                          {"별 2개 모으기", "강화석 2개", 14101, "2", false},
                                          {"별 3개 모으기", "행운의 깃털 1개", 14103, "", false}}));
  list->Begin(RewardCategoryType::Train, 0, 50001);
  Step(2);
  EXPECT_EQ(Title(list), "훈련 별 보상");
  EXPECT_EQ(Rows(list), (std::vector<Row>{{"훈련 별 3개", "회복 물약 5개", 14004, "5", false},
                                          {"훈련 별 6개", "정령의 가루 3개", 14102, "3", false},
                                          {"훈련 별 9개", "행운의 깃털 2개", 14103, "2", false}}));
}

}  // namespace
