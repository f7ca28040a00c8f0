// The handlers' window interface for the forge's windows: the extraction's
// bonus, started when its lucky flash ends, shows each item's counts.

#include <gtest/gtest.h>

#include "handlers/GHandlerWindows.h"
#include "ui/forge/ForgeWindowsTest.h"
#include "ui/forge/GUIExtract.h"
#include "ui/framework/GUIMgr.h"

namespace {

class GUIHandlerWindowsForgeTest : public forgetest::ForgeWindowsTest {};

TEST_F(GUIHandlerWindowsForgeTest, TheBonusStartedAfterTheLuckShowsEachItemsCountAndBonus) {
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

}  // namespace
