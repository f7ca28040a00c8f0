// The bag's box and pack popup: which buttons each kind of item shows, how
// many boxes open at once, the checks before a pack or a box goes to the
// server, use and sale, and the storage's own centre button across refreshes.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/forge/DrawWindowsTest.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

class BoxPopupTest : public drawtest::DrawWindowsTest {
 protected:
  GUIPopupRandomBox* Open(const std::shared_ptr<GItem>& item) {
    auto* part = dynamic_cast<GUIPopupRandomBox*>(GItemPopupMgr::Get()->ShowRandomPopup(Type_ItemPopup::Right, item));
    Step(3);
    return part;
  }
  // The maximum the quantity popup offers, or -1 when it is not shown.
  int32_t OfferedMaximum() {
    auto* divide = mgr->GetUI<GUIWindowPopupItemDivide>();
    if (!divide || !divide->IsVisible() || !divide->Divide()) return -1;
    return divide->Divide()->MaxCount + 1;  // its steps count from 0
  }
};

TEST_F(BoxPopupTest, EachKindShowsItsCentreCaptionAndTheButtonsItsFlagsAllow) {
  struct Case {
    int32_t tableId;
    ItemFlags flags;
    const char* centre;  // "" when hidden
    bool sell;
  };
  const Case cases[] = {{70001, ItemFlags::None, "열기", true},   {70002, ItemFlags::None, "열기", true},
                        {70005, ItemFlags::None, "사용", true},   {70006, ItemFlags::None, "사용", true},
                        {70007, ItemFlags::None, "", true},       {70002, ItemFlags::Store, "열기", false}};
  int32_t slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableId);
    GUIPopupRandomBox* part = Open(Add(slot, c.tableId, slot, c.flags, 3));
    ++slot;
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Shown(part->BtnCenter), std::string(c.centre) != "");
    if (std::string(c.centre) != "") { EXPECT_EQ(part->BtnCenterLabel->GetText(), c.centre); }
    EXPECT_EQ(Shown(part->BtnRight), c.sell);
    EXPECT_EQ(part->CountValue->GetText(), "3");
    ASSERT_NE(part->RealItemSlot(), nullptr);
    EXPECT_EQ(part->RealItemSlot()->ItemInfo(), part->Item());
  }
  // The buff is for another job: the red limit shows.
  GUIPopupRandomBox* buff = Open(Add(20, 70006, 20));
  EXPECT_TRUE(Shown(buff->JobLimit_Red));
  EXPECT_FALSE(Shown(buff->JobLimit));
}

TEST_F(BoxPopupTest, BoxesOpenAtMostTenRewardsAtOnceAndABoxOfMoreThanTenOneByOne) {
  struct Case {
    int32_t tableId;
    int32_t stack;
    int32_t offered;  // the quantity popup's maximum, -1 when a single box goes at once
  };
  const Case cases[] = {{70002, 5, 3}, {70003, 25, 10}, {70003, 1, -1}, {70004, 4, -1}};
  int32_t slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tableId) + " x" + std::to_string(c.stack));
    TakeRequests();
    GUIPopupRandomBox* part = Open(Add(slot, c.tableId, slot, ItemFlags::None, c.stack));
    part->Open();
    Step(3);
    EXPECT_EQ(OfferedMaximum(), c.offered);
    if (c.offered == -1) {
      const auto sent = TakeRequests();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_NE(sent[0].find("ITEM_RANDOMBOX"), std::string::npos) << sent[0];
      EXPECT_NE(sent[0].find("\"Count\":1"), std::string::npos) << sent[0];
      EXPECT_NE(sent[0].find("\"IsFirst\":true"), std::string::npos) << sent[0];
    } else {
      mgr->CloseUI<GUIWindowPopupItemDivide>(false);
    }
    ++slot;
  }
}

TEST_F(BoxPopupTest, APackNeedsRoomForAllItsCardsAndGoesOneAtATimeWithItsAnalyticsEvent) {
  auto pack = Add(1, 70001, 4, ItemFlags::None, 3);  // five cards a pack
  SetCardRoom(4);
  Open(pack)->Open();
  ASSERT_TRUE(PressOk());  // "open it?"
  EXPECT_EQ(BoxText(), "카드 자리 4");
  EXPECT_TRUE(TakeRequests().empty());
  boxes->Press(GMessageBoxButton::OnlyOK);

  SetCardRoom(5);
  EnableLog();
  Open(pack)->Open();
  EXPECT_EQ(BoxText(), "카드팩 열까요");
  ASSERT_TRUE(PressOk());
  Step(2);
  const auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind(R"(CARD_RANDOMBOX {"Slot":4,)", 0), 0u) << sent[0];
  EXPECT_NE(sent[0].find(R"("IsFirst":true)"), std::string::npos) << sent[0];
  EXPECT_EQ(Items().UseBoxSlotId, 4);
  EXPECT_EQ(Items().RemainBoxCount, 2);
  EXPECT_FALSE(Visible<GUIWndRandomBoxRight>());
  EXPECT_TRUE(m_console->Contains("인벤토리_카드팩"));
}

TEST_F(BoxPopupTest, ABoxWithoutRewardGroupOrRoomStaysAndSendsNothing) {
  SetTabMaxima({0, 0, 20, 20, 20, 20});  // no weapon place
  GUIPopupRandomBox* part = Open(Add(1, 70003, 1, ItemFlags::None, 1));
  part->Open();
  EXPECT_NE(BoxText().find("부족"), std::string::npos) << BoxText();
  EXPECT_TRUE(Visible<GUIWndRandomBoxRight>());
  boxes->Press(GMessageBoxButton::OnlyOK);
  part = Open(Add(2, 70009, 2, ItemFlags::None, 1));
  part->Open();
  EXPECT_EQ(BoxText(), "[T]RewardGroup Id is Empty");
  EXPECT_TRUE(TakeRequests().empty());
  // The item left the bag before the tap: nothing is sent either.
  boxes->Press(GMessageBoxButton::OnlyOK);
  auto potion = Add(3, 70005, 3, ItemFlags::None, 2);
  part = Open(potion);
  Drop(potion);
  part->Open();
  EXPECT_EQ(BoxText(), "[Error]NotExistItem.");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BoxPopupTest, UseAndSaleSendTheirRequestsAndCloseThePopup) {
  GUIPopupRandomBox* part = Open(Add(1, 70005, 6, ItemFlags::None, 4));
  part->Open();
  Step(2);
  ASSERT_EQ(OfferedMaximum(), 4);
  mgr->GetUI<GUIWindowPopupItemDivide>()->Divide()->OnConfirm();
  Step(2);
  auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("USE_ITEM_CONSUME"), std::string::npos) << sent[0];
  EXPECT_FALSE(Visible<GUIWndRandomBoxRight>());

  part = Open(Add(2, 70006, 7, ItemFlags::None, 1));
  part->Open();
  ASSERT_TRUE(PressOk());
  sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("USE_ITEM_BUFF"), std::string::npos) << sent[0];

  part = Open(Add(3, 70003, 8, ItemFlags::None, 1));
  part->Sell();
  EXPECT_NE(BoxText().find("10"), std::string::npos) << BoxText();
  ASSERT_TRUE(PressOk());
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{R"(ITEM_SELL {"SelectSlot":[8],"SelectSlotCount":[1],"TotalGold":0})"}));
}

// The protect toggle is offered for a holy stone, not for a potion: a tap at
// its place protects the stone and does nothing for the potion, whose popup
// shows no toggle there.
TEST_F(BoxPopupTest, TheProtectToggleTakesATouchOnlyWhereItIsShown) {
  auto tapAt = [&](engine::Vector3 p) {
    const engine::Vector2 screen{p.x + 640, p.y + 360};
    engine::Input::InjectTouchDown(0, screen);
    Step();
    engine::Input::InjectTouchUp(0, screen);
    Step(2);
  };
  GUIPopupRandomBox* part = Open(Add(1, 60051, 1));
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->Protect.Get(), nullptr);
  ASSERT_TRUE(Shown(part->Protect->ProtectOn));
  const engine::Vector3 toggle = part->Protect->ProtectOn->transform()->position();
  TakeRequests();
  tapAt(toggle);
  const auto sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("ITEM_PROTECT", 0), 0u) << sent[0];

  part = Open(Add(2, 70005, 2));
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(Shown(part->Protect->ProtectOn));
  EXPECT_FALSE(Shown(part->Protect->ProtectOff));
  tapAt(toggle);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BoxPopupTest, TheStoragesCustomCentreButtonSurvivesEveryRefresh) {
  auto box = Add(1, 70003, 1, ItemFlags::None, 2);
  GUIPopupRandomBox* part = Open(box);
  auto* shell = dynamic_cast<GUIWndRandomBoxShell*>(part->owner());
  ASSERT_NE(shell, nullptr);
  int moved = 0;
  shell->SetCenterButtonCustom("보내기", [&](const std::shared_ptr<GItem>&) { ++moved; });
  GItemPopupMgr::Get()->UpdateData();  // an item-store refresh
  Step(2);
  EXPECT_EQ(part->BtnCenterLabel->GetText(), "보내기");
  part->Open();
  EXPECT_EQ(moved, 1);
  EXPECT_TRUE(TakeRequests().empty());
  // A new item in the popup starts from the default button.
  part = Open(Add(2, 70005, 2));
  EXPECT_EQ(part->BtnCenterLabel->GetText(), "사용");
}

}  // namespace
