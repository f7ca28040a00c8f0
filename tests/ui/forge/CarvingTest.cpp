// The carving window and its socket panel over a Warrior sword whose sockets
// 1 and 2 are open (socket 1 holds a group-71 stone at level 2, socket 3 is
// closed), with stones of group 71 and 73 (any job) and 72 (the Magician's).
// The add, swap and level-up requests name the socket 1 to 3, the release 0
// to 2.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "handlers/GHandlerWindows.h"
#include "player/GUserDataMgr.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUICarvingResult.h"
#include "ui/forge/GUIForge.h"
#include "ui/framework/GUIMgr.h"

namespace {

using forgetest::ItemPtr;

class CarvingTest : public forgetest::ForgeWindowsTest {
 protected:
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    ASSERT_NE(OpenForge(2), nullptr);
    page = Carving();
    ASSERT_NE(page, nullptr);
    info = page->CarvingInfoPanel.Get();
    ASSERT_NE(info, nullptr);
    main = Sword(1, 11, ItemFlags::OpenSlot1 | ItemFlags::OpenSlot2, 71, 2);
    same = Item(2, 64001, 40, 1, 0, ItemFlags::None, 1);
    other = Item(3, 64002, 42, 1, 0, ItemFlags::None, 1);
    magician = Item(4, 64003, 41, 1, 0, ItemFlags::None, 1);
    page->OnSlotItemClick(main);
    Step(2);
    TakeRequests();
  }
  static ItemPtr Sword(uint64_t id, int32_t slot, ItemFlags flags, int32_t group, int32_t level) {
    auto d = Data(id, 63001, slot, flags);
    d->Socket01 = group;
    d->SocketLv01 = level;
    Items().CreateItem(d);
    return Items().FindItem(id);
  }
  bool TapStone(const ItemPtr& stone) {
    Step(2);  // the list fills once shown
    return Tap(page->StoneScrollView.Get(), stone);
  }
  bool Listed(const ItemPtr& stone) const {
    return std::find(page->m_Stone.begin(), page->m_Stone.end(), stone) != page->m_Stone.end();
  }

  GUICarving* page = nullptr;
  GUICarvingInfo* info = nullptr;
  ItemPtr main, same, other, magician;
};

TEST_F(CarvingTest, TheSocketsShowWhatTheItemHolds) {
  ASSERT_EQ(info->SocketGroup.size(), 3u);
  using Look = GUICarvingSlot::CarvingType;
  EXPECT_EQ(info->SocketGroup[0]->m_ShowType, Look::Full);
  EXPECT_EQ(info->SocketGroup[1]->m_ShowType, Look::Empty);
  EXPECT_EQ(info->SocketGroup[2]->m_ShowType, Look::None);
  EXPECT_FALSE(info->SocketGroup[2]->gameObject()->activeSelf());
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
  // The back key steps back one mode at a time; the forge closes at the end.
  info->OnLevelUp1();
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::StoneLevelUp);
  auto* forge = mgr->GetUI<GUIWindowForge>();
  EXPECT_FALSE(forge->onBack());
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
  EXPECT_FALSE(forge->onBack());
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);
  EXPECT_TRUE(forge->onBack());
}

TEST_F(CarvingTest, AddAndSwapCheckTheStoneAndNameTheSocketOneToThree) {
  info->OnChangeStone2();
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::StoneChange);
  // The job filter and the group lock: a group may be set once per item.
  EXPECT_FALSE(Listed(magician));
  ASSERT_TRUE(Listed(same));
  Step(2);
  GUIItemSlot* sameRow = Row(page->StoneScrollView.Get(), same);
  ASSERT_NE(sameRow, nullptr);
  EXPECT_TRUE(sameRow->isLock);
  info->OnAddStoneConfirm();
  EXPECT_EQ(OpenBoxText(), "신석을 고르세요");
  Answer(true);
  ASSERT_TRUE(TapStone(other));
  EXPECT_EQ(Selected(), std::vector<int32_t>{42});
  EXPECT_TRUE(info->BtnCarvingActive->activeSelf());
  info->OnAddStoneConfirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_ADD_STONE {"ItemSlot":11,"StoneSlot":42,"SocketIndex":2})"});
  // A stone of another job is never sent, even when selected by hand.
  Items().ClearInventorySelects();
  Items().SetInventorySelect(41);
  info->OnAddStoneConfirm();
  EXPECT_TRUE(TakeRequests().empty());

  page->OnChangeCancelEvt();
  info->OnChangeStone1();
  info->OnSwapStoneConfirm();
  EXPECT_EQ(OpenBoxText(), "바꿀 신석을 고르세요");
  Answer(true);
  ASSERT_TRUE(TapStone(other));
  info->OnSwapStoneConfirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_STONE_SWAP {"ItemSlot":11,"SocketIndex":1,"StoneSlot":42})"});
}

TEST_F(CarvingTest, LevelUpListsOnlyTheGroupAndChecksTheGold) {
  info->OnLevelUp1();
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::StoneLevelUp);
  EXPECT_TRUE(Listed(same));
  EXPECT_FALSE(Listed(other));
  EXPECT_EQ(info->GetRequireUpgradeGold(), 0);
  EXPECT_TRUE(info->BtnLevelDiactive->activeSelf());
  ASSERT_TRUE(TapStone(same));
  EXPECT_EQ(info->GetRequireUpgradeGold(), 200);  // the row of group 71 at level 2
  EXPECT_EQ(Text(page->UpgradePrice), "200");
  EXPECT_TRUE(info->BtnLevelActive->activeSelf());

  player.Gold = 199;
  info->OnLevelupConfirm();
  EXPECT_EQ(OpenBoxText(), "골드가 모자랍니다");
  Answer(false);
  player.Gold = 200;
  info->OnLevelupConfirm();
  Step(3);
  auto* popup = mgr->GetUI<GUIWindowCarvingUpgradePopup>();
  ASSERT_TRUE(popup && popup->IsVisible());
  // Cancelling keeps the stone and the mode; confirming sends.
  popup->Popup()->OnCancel();
  Step(2);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Selected(), std::vector<int32_t>{40});
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::StoneLevelUp);
  info->OnLevelupConfirm();
  Step(3);
  popup->Popup()->OnConfirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{R"(ITEM_UPGRADE_STONE {"ItemSlot":11,"SocketSlot":1,"MaterialStoneSlot":40})"});
}

TEST_F(CarvingTest, LevelUpIsNotOfferedAtLevelFiveNorForAnEmptySocketNorAProtectedItem) {
  auto top = Sword(10, 12, ItemFlags::OpenSlot1, 71, 5);
  page->OnSlotItemClick(top);
  info->OnLevelUp1();
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
  page->OnSlotItemClick(main);
  info->OnLevelUp2();  // empty
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
  auto locked = Sword(11, 13, ItemFlags::OpenSlot1 | ItemFlags::Protected, 71, 1);
  page->OnSlotItemClick(locked);
  info->OnLevelUp1();
  EXPECT_EQ(OpenBoxText(), "잠금을 풉니다");
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);
}

TEST_F(CarvingTest, ReleaseAsksTheDenaAndChecksDenaAndBagBeforeSendingSocketZeroToTwo) {
  struct Case {
    const char* name;
    int32_t dena;
    bool bagFull, holdsStack;
    const char* refusal;  // after the Dena question, or "" when sent
  };
  const Case cases[] = {
      {"too little Dena", 399, false, false, "데나가 모자랍니다"},
      {"a full bag without a stack", 400, true, false, "가방이 가득 찼습니다"},
      {"a full bag with a stack", 400, true, true, ""},
      {"room in the bag", 400, false, false, ""},
  };
  Drop(same);  // the stone stack of group 71 comes and goes per case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemPtr stack = c.holdsStack ? Item(20, 64001, 40, 1, 0, ItemFlags::None, 3) : nullptr;
    GUserDataMgr::Get()->Dena = c.dena;
    const int32_t held = Items().GetCurContentTypeCurCount(Type_ItemInven::Consumable);
    SetTabMaxima({0, 50, 50, 50, 50, c.bagFull ? held : held + 1});
    page->OnSlotItemClick(main);
    info->OnReleaseHolystone1();
    EXPECT_EQ(OpenBoxText(), "400 데나로 뺍니다");
    Answer(true);
    EXPECT_EQ(OpenBoxText(), c.refusal);
    if (*c.refusal) {
      Answer(false);
      EXPECT_TRUE(TakeRequests().empty());
    } else {
      EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_REMOVE_STONE {"ItemSlot":11,"SocketSlot":0})"});
      EXPECT_EQ(info->m_SocketIndex, -1);
      GUIForge::RecvCarvingReleaseStone(1102);  // a refusal leaves no message behind
      Items().RefreshUI();
      EXPECT_EQ(OpenBoxText(), "");
    }
    if (stack) Drop(stack);
  }
  // An accepted release: the refresh tells which stone came out.
  GUserDataMgr::Get()->Dena = 400;
  info->OnReleaseHolystone1();
  Answer(true);
  TakeRequests();
  Items().RefreshUI();
  EXPECT_EQ(OpenBoxText(), " Lv.2 해제");
  Answer(true);
  Items().RefreshUI();
  EXPECT_EQ(OpenBoxText(), "");
  EXPECT_EQ(Tracked("신석각인_해제").size(), 3u);
}

TEST_F(CarvingTest, AnswersShowTheCarvingResultOrResetOnFailure) {
  info->OnChangeStone2();
  ASSERT_TRUE(TapStone(other));
  // A swap answers like an add: the add layout, level 1.
  GUIForge::RecvCarvingSwapStone(0);
  StepSeconds(0.5f);
  ASSERT_NE(Result(), nullptr);
  GUICarvingResult* carving = Result()->Carving.Get();
  ASSERT_TRUE(carving->gameObject()->activeSelf());
  EXPECT_EQ(Text(carving->WindowTitle), "각인 완료");
  EXPECT_TRUE(carving->AddStoneGroup->activeSelf());
  EXPECT_EQ(Text(carving->StoneName).rfind("Lv.1 ", 0), 0u);
  EXPECT_EQ(Tracked("신석각인_등록").size(), 1u);
  StepSeconds(4.0f);
  Result()->OnConfirm();
  Step(2);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::Select);

  // The bag's update may come before the answer, and its refresh empties
  // the selection: the answer still shows the stone that was sent.
  info->OnChangeStone2();
  ASSERT_TRUE(TapStone(other));
  info->OnAddStoneConfirm();
  ASSERT_EQ(TakeRequests().size(), 1u);
  Items().RefreshUI();
  EXPECT_TRUE(Selected().empty());
  GUIForge::RecvCarvingAddStone(0);
  StepSeconds(0.5f);
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(Result()->Carving->AddStoneGroup->activeSelf());
  StepSeconds(4.0f);
  Result()->OnConfirm();
  Step(2);

  // An add answered without a selection shows nothing.
  GUIForge::RecvCarvingAddStone(0);
  Step(2);
  EXPECT_EQ(Result(), nullptr);
  // A refused add says so; its OK resets the window.
  GUIForge::RecvCarvingAddStone(1102);
  EXPECT_EQ(OpenBoxText(), "각인실패.(임시)");
  Answer(true);
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::None);

  // A level-up from 2 shows 3 whether or not the record already says so.
  page->OnSlotItemClick(main);
  info->OnLevelUp1();
  ASSERT_TRUE(TapStone(same));
  GUIForge::RecvCarvingUpgradeStone(1102);  // refused: the window stays as it was
  EXPECT_EQ(page->GetCurrentMode(), GForgeMode::StoneLevelUp);
  GUIForge::RecvCarvingUpgradeStone(0);
  StepSeconds(0.5f);
  ASSERT_NE(Result(), nullptr);
  carving = Result()->Carving.Get();
  EXPECT_EQ(Text(carving->WindowTitle), "강화 완료");
  EXPECT_EQ(carving->OldLevel, 2);
  EXPECT_EQ(carving->ShownLevel(), 3);
  EXPECT_TRUE(carving->UpgradeStoneGroup->activeSelf());
  EXPECT_EQ(Tracked("신석각인_강화").size(), 1u);
  StepSeconds(4.0f);
  Result()->OnConfirm();
  Step(2);

  // The bag's update may come before the level-up's answer: the record holds
  // the new level already, and the refresh lays the panel out afresh without
  // a chosen socket. The answer still shows the socket that was sent, from the
  // level it was sent at to the level reached.
  page->OnSlotItemClick(main);
  info->OnLevelUp1();
  ASSERT_TRUE(TapStone(same));
  info->OnConfirmUpgradeStep2();
  ASSERT_EQ(TakeRequests().size(), 1u);
  main->ItemData->SocketLv01 = 3;
  Items().RefreshUI();
  EXPECT_EQ(info->GetSelectSocketIndex(), 0);
  GUIForge::RecvCarvingUpgradeStone(0);
  StepSeconds(0.5f);
  ASSERT_NE(Result(), nullptr);
  carving = Result()->Carving.Get();
  EXPECT_EQ(carving->OldLevel, 2);
  EXPECT_EQ(carving->ShownLevel(), 3);
  EXPECT_EQ(Text(carving->StoneName).rfind("Lv.3 ", 0), 0u);
}

}  // namespace

namespace {

// A refused release, as the handlers pass it on, drops the refresh that
// would have told which stone came out.
TEST_F(CarvingTest, TheHandlersRefusedReleaseLeavesNoMessage) {
  GUserDataMgr::Get()->Dena = 400;
  const int32_t held = Items().GetCurContentTypeCurCount(Type_ItemInven::Consumable);
  SetTabMaxima({0, 50, 50, 50, 50, held + 1});
  info->OnReleaseHolystone1();
  EXPECT_EQ(OpenBoxText(), "400 데나로 뺍니다");
  Answer(true);
  ASSERT_EQ(TakeRequests().size(), 1u);
  GHandlerWindows::Get().AnswerForgeReleaseStone(1102);
  Items().RefreshUI();
  EXPECT_EQ(OpenBoxText(), "");
}

}  // namespace

namespace {

// The handlers' level-up answer shows the level-up's result, not another step's.
TEST_F(CarvingTest, TheHandlersLevelUpAnswerShowsTheLevelUpsResult) {
  info->OnLevelUp1();
  ASSERT_TRUE(TapStone(same));
  GHandlerWindows::Get().AnswerForgeUpgradeStone(0);
  StepSeconds(0.5f);
  ASSERT_NE(Result(), nullptr);
  GUICarvingResult* carving = Result()->Carving.Get();
  EXPECT_EQ(Text(carving->WindowTitle), "강화 완료");
  EXPECT_TRUE(carving->UpgradeStoneGroup->activeSelf());
}

}  // namespace
