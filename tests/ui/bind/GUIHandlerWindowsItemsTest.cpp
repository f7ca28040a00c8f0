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
