// The milestone reward part: the next milestone after the one received, its
// item for the character's job, the gauge and labels, the confirm button, the
// all-clear background and the item-earned message while shown.

#include "ui/widgets/GRewardBase.h"

#include <gtest/gtest.h>

#include "engine/widgets/Sprite.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "player/GUserDataMgr.h"
#include "player/PlayerTest.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/reward/GUIReward.h"
#include "ui/stage/reward/GUIWindowReward.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using engine::GameObject;

class GRewardBaseTest : public playertest::PlayerTest {
 protected:
  // Arena milestones 2 and 3 get different items per job, so a test can see which column was read.
  // The texts are linked by number: a Type_UIGameString row such as 200020 names 9200020, whose
  // Lang_UIString_Kor row holds the format that the labels fill in.
  std::string ExtraSql() const override {
    return R"(UPDATE "Reward_ArenaEntry" SET "RewardItem_Warrior" = 61001, "RewardItem_Assassin" = 61004,
                "ItemCount_Assassin" = 7 WHERE "ID" IN (2, 3);
              INSERT OR REPLACE INTO "Type_UIGameString" VALUES (30203, 'Contents_Train_StarCount', '', 9030203, '', 'FFFFFF', 0),
                (200020, 'Mode_Arena_EnterArenaCount', '', 9200020, '', 'FFFFFF', 0),
                (200038, 'Mode_Arena_PopUp_EarnItem', '', 9200038, '', 'FFFFFF', 0);
              INSERT OR REPLACE INTO "Lang_UIString_Kor" VALUES (9030203, '{0}/{1}'), (9200020, '{0}회 참여'),
                (9200038, '아이템 획득');)";
  }
  // The part is assembled by hand: its reference fields are filled with fresh child objects, so
  // SetRewardInfo has buttons, gauge and labels to write to.
  void SetUp() override {
    PlayerTest::SetUp();
    GameObject* go = GameObject::Create("Reward");
    part = go->AddComponent<GRewardBase>();
    part->ActiveConfirmButton.Reset(GameObject::Create("On", go->transform()));
    part->DisActiveConfirmButton.Reset(GameObject::Create("Off", go->transform()));
    part->AllClearBG.Reset(GameObject::Create("AllClear", go->transform()));
    part->GaugeSprite.Reset(GameObject::Create("Gauge", go->transform())->AddComponent<engine::Sprite>());
    part->GaugeLabel.Reset(GameObject::Create("GaugeText", go->transform())->AddComponent<GUIKavraFont>());
    part->QuestLabel.Reset(GameObject::Create("QuestText", go->transform())->AddComponent<GUIKavraFont>());
  }
  // Records the last milestone received, from which SetRewardInfo picks the next: 1 leads to
  // milestone 2. A later call replaces the earlier one even with a lower index, which lets one
  // test go from 3 back to 1.
  void ArenaReceived(int32_t index) {
    auto info = std::make_shared<GOpenFieldRewardInfo>();
    info->RewardType = RewardCategoryType::ArenaEnter;
    info->EnterIndex = index;
    GUserDataMgr::Get()->UpdateStageRewardInfo(info);
  }
  // Also checks that exactly one of the two button objects is active. EXPECT does not stop the
  // function, so the answer is returned even when that check fails.
  bool CanConfirm() const {
    EXPECT_NE(part->ActiveConfirmButton->activeSelf(), part->DisActiveConfirmButton->activeSelf());
    return part->ActiveConfirmButton->activeSelf();
  }
  GRewardBase* part = nullptr;
};

TEST_F(GRewardBaseTest, TheNextArenaMilestoneFillsTheGaugeLabelsAndButton) {
  ArenaReceived(1);
  // 200 is the full width of the gauge and 7 the count so far. With 10 required, the gauge becomes
  // 200 * 7 / 10 = 140 wide.
  part->SetRewardInfo(RewardCategoryType::ArenaEnter, 200, 7, 0);
  EXPECT_EQ(part->rewardIndex, 2);
  EXPECT_EQ(part->rewards.TableID, 2);
  EXPECT_EQ(part->rewards.RequireCount, 10);
  EXPECT_EQ(part->rewards.ItemID, 61001);
  EXPECT_FALSE(CanConfirm());
  EXPECT_EQ(part->QuestLabel->GetText(), "10회 참여");
  EXPECT_EQ(part->GaugeLabel->GetText(), "7/10");
  EXPECT_EQ(part->GaugeSprite->width(), 140);
  EXPECT_FALSE(part->AllClearBG->activeSelf());
  // Below the requirement the confirm answers with the notice box.
  EXPECT_FALSE(part->OnCheckError());
  // A refused confirm does two things: it returns false and opens the box with this text.
  EXPECT_EQ(OpenBoxText(), "아직 보상 못받아요 고객님");

  // Above the requirement: the label keeps the count, the gauge is full and
  // the count stops at the requirement.
  part->SetRewardInfo(RewardCategoryType::ArenaEnter, 200, 12, 0);
  EXPECT_TRUE(CanConfirm());
  EXPECT_EQ(part->GaugeLabel->GetText(), "12/10");
  EXPECT_EQ(part->GaugeSprite->width(), 200);
  // Only the stored count is cut to the requirement; the label above still shows the 12 that was
  // passed in.
  EXPECT_EQ(part->currentCount, 10);
  EXPECT_TRUE(part->OnCheckError());
}

// No milestone follows the third, so the index stays at 3, RewardFinish is set and the confirm
// button stays off whatever the count.
TEST_F(GRewardBaseTest, EveryMilestoneTakenShowsTheLastWithTheAllClearBackground) {
  ArenaReceived(3);
  part->SetRewardInfo(RewardCategoryType::ArenaEnter, 200, 40, 0);
  EXPECT_EQ(part->rewardIndex, 3);
  EXPECT_TRUE(part->rewards.RewardFinish);
  EXPECT_TRUE(part->AllClearBG->activeSelf());
  EXPECT_FALSE(CanConfirm());

  // An Assassin gets the Assassin's item and count.
  player.Job = 3;
  // The job is looked up when SetRewardInfo runs, so the part has to be filled again after the
  // change. Going back to milestone 1 also checks that the same part takes its all-clear
  // background away again.
  ArenaReceived(1);
  part->SetRewardInfo(RewardCategoryType::ArenaEnter, 200, 0, 0);
  EXPECT_EQ(part->rewards.ItemID, 61004);
  EXPECT_EQ(part->rewards.ItemCount, 7);
  EXPECT_FALSE(part->AllClearBG->activeSelf());
  GUIMgr* ui = testsupport::MakeWindowManager();
  ASSERT_NE(ui, nullptr);
  part->ShowRewardList(RewardCategoryType::ArenaEnter, part->rewardIndex, 0);
  GUIWindowReward* list = ui->GetUI<GUIWindowReward>();
  ASSERT_NE(list, nullptr);
  // No engine step lies between the request and this check, so a window still waiting to be shown
  // counts as opened.
  EXPECT_TRUE(list->IsVisible() || ui->IsShowPending(list));
}

// The part listens to GRewardNotifyMgr only between onShow and onClose, so the same RefreshUI call
// posts a message before the close and none after it.
TEST_F(GRewardBaseTest, WhileShownARewardMessageShowsTheItemEarnedMessage) {
  part->onShow({});
  GRewardNotifyMgr::Get()->RefreshUI();
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "아이템 획득");
  // Replaces the last message, since the earlier one would otherwise still be there and hide
  // whether the refresh after the close posted anything.
  GSystemMessageBox::Get()->Show("", 1.0f);
  part->onClose();
  EXPECT_EQ(part->rewards.RequireCount, 0);
  GRewardNotifyMgr::Get()->RefreshUI();
  EXPECT_EQ(GSystemMessageBox::Get()->GetLastMessage(), "");
}

}  // namespace
