// The handlers' window interface for the item windows: the extraction's
// bonus, started when its lucky flash ends, shows each item's counts, and the
// item popup goes on the handlers' request.

#include <gtest/gtest.h>

#include "handlers/GHandlerWindows.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUIExtract.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWndItemPopup.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

namespace {

class GUIHandlerWindowsItemsTest : public forgetest::ForgeWindowsTest {};

TEST_F(GUIHandlerWindowsItemsTest, TheBonusStartedAfterTheLuckShowsEachItemsCountAndBonus) {
  // As a lucky extraction's answer runs them: the flash, then at its end the bonus.
  GHandlerWindows& windows = GHandlerWindows::Get();
  const ExtractBonusArgs args{{3, 0, 1}, {1, 0, 0}, {false, false, true}};
  windows.PlayExtractLuckEffect([&] { windows.StartExtractBonusEffect(args); });
  ASSERT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIWindowExtractBonus>(); }, 300));
  Step(2);
  GUIExtractBonus* bonus = mgr->GetUI<GUIWindowExtractBonus>()->Part();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(Text(bonus->FirstItemCount), "3개 +1");
  EXPECT_EQ(Text(bonus->ThirthItemCount), "1개");
}

TEST_F(GUIHandlerWindowsItemsTest, TheItemPopupGoesOnRequest) {
  GItemPopupMgr::Get()->ShowItemPopup(Type_ItemPopup::Right, Item(1, 63003, 12), {});
  ASSERT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIWndItemRightPopup>(); }, 30));
  GHandlerWindows::Get().HideItemPopup();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWndItemRightPopup>());
}

}  // namespace

#include <functional>

namespace {

// The bonus window shows each item's count with its own bonus, lucky or not.
TEST_F(GUIHandlerWindowsItemsTest, TheBonusShowsEachItemsCountWithItsOwnBonus) {
  GHandlerWindows::Get().ShowExtractBonus({{3, 2, 1}, {1, 0, 4}, {false, false, true}});
  ASSERT_TRUE(StepUntil([&] { return mgr->IsVisible<GUIWindowExtractBonus>(); }, 30));
  Step(2);
  GUIExtractBonus* bonus = mgr->GetUI<GUIWindowExtractBonus>()->Part();
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(Text(bonus->FirstItemCount), "3개 +1");
  EXPECT_EQ(Text(bonus->SecondItemCount), "2개");
  EXPECT_EQ(Text(bonus->ThirthItemCount), "1개 +4");
}

// Each forge answer reaches the step of its own page: a refusal says what
// that page says, or nothing where the page says nothing. (A stone swap is
// answered exactly as a stone add, so the two cannot be told apart here.)
TEST_F(GUIHandlerWindowsItemsTest, EachRefusedForgeAnswerReachesItsOwnPage) {
  GHandlerWindows& windows = GHandlerWindows::Get();
  struct Case {
    const char* name;
    int32_t page;
    void (GHandlerWindows::*answer)(int32_t);
    std::string box;
  };
  const Case cases[] = {
      {"reinforcement", 0, &GHandlerWindows::AnswerForgeReinforce, "Reinforce Error"},
      {"promotion", 1, &GHandlerWindows::AnswerForgePromotion, "승급실패."},
      {"stone add", 2, &GHandlerWindows::AnswerForgeAddStone, "각인실패.(임시)"},
      {"stone swap", 2, &GHandlerWindows::AnswerForgeSwapStone, "각인실패.(임시)"},
      {"stone level-up", 2, &GHandlerWindows::AnswerForgeUpgradeStone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(OpenForge(c.page), nullptr);
    (windows.*c.answer)(1102);
    EXPECT_EQ(OpenBoxText(), c.box);
    if (!c.box.empty()) { EXPECT_TRUE(Answer(true)); }
  }
}

}  // namespace
