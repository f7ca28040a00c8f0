// Extraction: the preview in the first frame after each change of the
// selection, the bag and gold checks before the request, the shortcut of an
// item popup, cancel, and the bonus popup with and without its effect and
// as a player touches it. The
// fixture's sword 3001 (weapon of grade 3) gives 2 Oriharcon, 1 relic piece
// and 1 hero stone for 500 gold; helmet 63003 gives 3, 0 and 1 for 1,200.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"

namespace {

using forgetest::ItemPtr;

class ExtractTest : public forgetest::ForgeWindowsTest {
 protected:
  void SetUp() override {
    ForgeWindowsTest::SetUp();
    sword = Item(1, 3001, 11);
    helmet = Item(2, 63003, 12);
  }
  GUIExtract* Open() {
    OpenForge(3);
    GUIExtract* page = Extraction();
    EXPECT_NE(page, nullptr);
    return page;
  }
  GUIWindowExtractBonus* OpenBonus(const ExtractBonusArgs& bonus) {
    return Opened(mgr->OpenUI<GUIWindowExtractBonus>([&](GUIWindowExtractBonus& w) { w.Begin(bonus); }));
  }
  static std::vector<std::string> Counts(GUIExtract* page) {
    return {Text(page->FirstMaterialCount), Text(page->SecondMaterialCount), Text(page->ThirthMaterialCount),
            Text(page->RequireGoldText)};
  }
  ItemPtr sword, helmet;
};

TEST_F(ExtractTest, ThePreviewFollowsTheSelectionInTheNextFrameAcrossTabs) {
  GUIExtract* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->WeaponBtn->activeSelf());
  EXPECT_TRUE(page->BtnConfirmDiactive->activeSelf());
  EXPECT_EQ(Counts(page), (std::vector<std::string>{"0", "0", "0", "0"}));
  ASSERT_TRUE(Tap(page->ScrollView.Get(), sword));
  page->Defnece();  // the selection stays across tabs
  Step(2);
  ASSERT_TRUE(Tap(page->ScrollView.Get(), helmet));
  EXPECT_EQ(Selected(), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(Counts(page), (std::vector<std::string>{"5", "1", "2", "1,700"}));
  EXPECT_TRUE(page->BtnConfirmActive->activeSelf());
  EXPECT_EQ(page->RequireExtractGold(), 1700);

  // Cancel with a selection empties it and stays; a second Cancel closes.
  page->Cancel();
  Step(1);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(Counts(page), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_TRUE(mgr->IsVisible<GUIWindowExtract>());
  page->Cancel();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowExtract>());
}

TEST_F(ExtractTest, TheConfirmWithNothingSelectedAsksNothingAndSendsNothing) {
  SetTabMaxima({0, 50, 50, 50, 50, Items().GetCurContentTypeCurCount(Type_ItemInven::Consumable)});  // a full bag
  player.Gold = 0;
  GUIExtract* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Selected().empty());
  page->Extract();
  EXPECT_FALSE(Answer(true));  // no box
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ExtractTest, TheBagAndTheGoldAreCheckedBeforeTheRequest) {
  Item(3, 10005, 30, 1, 0, ItemFlags::None, 5);
  Item(4, 10007, 31, 1, 0, ItemFlags::None, 5);  // no hero stone held: one new stack
  GUIExtract* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(page->ScrollView.Get(), sword));
  page->Defnece();
  Step(2);
  ASSERT_TRUE(Tap(page->ScrollView.Get(), helmet));
  const int32_t held = Items().GetCurContentTypeCurCount(Type_ItemInven::Consumable);
  struct Case {
    const char* name;
    int32_t freeSlots;
    int64_t gold;
    const char* text;
  };
  const Case cases[] = {{"no room for the hero stones", 0, 5000, "가방이 가득 찼습니다"},
                        {"too little gold", 1, 1699, "분해 골드 부족"},
                        {"ready", 1, 1700, "분해할까요"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTabMaxima({0, 50, 50, 50, 50, held + c.freeSlots});
    player.Gold = c.gold;
    page->Extract();
    EXPECT_EQ(OpenBoxText(), c.text);
    if (std::string(c.text) != "분해할까요") {
      Answer(false);  // (OK would go to the equipment page or the gold shop)
      EXPECT_TRUE(TakeRequests().empty());
    }
  }
  TakeRequests();
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{R"(ITEM_EXTRACT {"SelectSlot":[11,12],"RewardItemCount":null,"RewardItemBonusCount":null,"IsLuck":null,"TotalGold":0})"});
  EXPECT_TRUE(Selected().empty());
  ASSERT_EQ(Items().GetExtractItemSave().size(), 2u);  // kept for the answer's usage events
}

TEST_F(ExtractTest, AnItemPopupsShortcutOpensItsTabWithThePieceSelected) {
  Items().SetPopupItem(helmet);
  GUIExtract* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->DefenceBtn->activeSelf());
  EXPECT_EQ(Selected(), std::vector<int32_t>{12});
  EXPECT_EQ(Items().GetPopupItem(), nullptr);
}

TEST_F(ExtractTest, TheBonusPopupShowsCountsAndLuckWithOrWithoutItsEffect) {
  auto* wnd = OpenBonus({{2, 1, 0}, {0, 3, 0}, {false, true, false}});
  ASSERT_NE(wnd, nullptr);
  GUIExtractBonus* bonus = wnd->Part();
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(bonus->IsEnd);
  EXPECT_EQ(Text(bonus->TitleLabel), "분해 결과");
  EXPECT_EQ(Text(bonus->FirstItemCount), "2개");
  EXPECT_EQ(Text(bonus->SecondItemCount), "1개 +3");
  EXPECT_EQ(bonus->SlotList.size(), 3u);
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowExtractBonus>());
  EXPECT_TRUE(bonus->SlotList.empty());

  // With the effect the popup waits for its animation before it may close.
  wnd = Show<GUIWindowExtractBonus>();
  bonus = wnd->Part();
  bonus->OnStartEffect({4, 0, 0}, {2, 0, 0}, {true, false, false});
  EXPECT_FALSE(bonus->IsEnd);
  EXPECT_TRUE(wnd->onBack());  // ignored
  EXPECT_TRUE(mgr->IsVisible<GUIWindowExtractBonus>());
  Step(2);
  EXPECT_FALSE(bonus->IsEnd) << "the sample's ForgeResult clip runs 1.5 seconds";
  StepSeconds(1.5f);
  EXPECT_TRUE(bonus->IsEnd);
  EXPECT_EQ(Text(bonus->TitleLabel), "행운 보너스");
  bonus->Confirm();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowExtractBonus>());
}

// Each material of the bonus popup has a place of its own, its count below it,
// apart from the others and from the confirm button: a tap at the centre of
// each icon reaches that icon, and one at the confirm's centre closes the popup.
TEST_F(ExtractTest, TheBonusPopupShowsEachMaterialInAPlaceOfItsOwnApartFromItsConfirm) {
  auto* wnd = OpenBonus({{2, 1, 4}, {0, 3, 0}, {false, true, false}});
  ASSERT_NE(wnd, nullptr);
  GUIExtractBonus* bonus = wnd->Part();
  ASSERT_NE(bonus, nullptr);
  Step(2);
  auto screen = [](const engine::GameObject* go) {
    const engine::Vector3 p = go->transform()->position();
    return engine::Vector2{p.x + 640, p.y + 360};
  };
  auto takes = [&](const engine::GameObject* go) {
    engine::InterfaceHit hit;
    return engine::InterfaceCamera::Raycast(screen(go), hit) && hit.object &&
           hit.object->transform()->IsChildOf(go->transform());
  };
  ASSERT_EQ(bonus->SlotList.size(), 3u);
  const engine::Ref<GUIKavraFont> counts[3] = {bonus->FirstItemCount, bonus->SecondItemCount, bonus->ThirthItemCount};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GUIItemSlot* icon = bonus->SlotList[i].Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(takes(icon->gameObject()));
    // Its count is the nearest to it.
    const engine::Vector2 at = screen(icon->gameObject());
    auto distance = [&](size_t k) {
      const engine::Vector2 c = screen(counts[k]->gameObject());
      return (c.x - at.x) * (c.x - at.x) + (c.y - at.y) * (c.y - at.y);
    };
    for (size_t k = 0; k < 3; ++k)
      if (k != i) { EXPECT_LT(distance(i), distance(k)) << "the count of material " << k; }
  }
  engine::GameObject* confirm = bonus->gameObject()->transform()->Find("Button_Confirm")->gameObject();
  ASSERT_TRUE(takes(confirm));
  engine::Input::InjectTouchDown(0, screen(confirm));
  Step();
  engine::Input::InjectTouchUp(0, screen(confirm));
  Step(3);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowExtractBonus>());
  EXPECT_TRUE(bonus->SlotList.empty());
}

}  // namespace
