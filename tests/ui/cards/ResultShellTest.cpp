// The result windows of the growth tabs swallow the back key until their
// result part allows it, then close.

#include <gmock/gmock.h>

#include "support/StepUntil.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIResult_Window.h"

namespace {

using cardwindowstest::CardWindowsTest;

class ResultShellTest : public CardWindowsTest {};

TEST_F(ResultShellTest, TheBackKeyDoesNothingUntilTheResultAllowsItAndThenClosesTheWindow) {
  Put("UI/Card_EnchantRes.prefab", R"({"root": {"name": "Card_EnchantRes", "components": [
      {"type": "Panel"}, {"type": "GUIResult_Window", "fields": {"m_CanBackWaitTime": 1.0}}]}})");
  auto* shell = mgr->ShowUI<GUICardDeck_CardEnchantResWindow>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return shell->IsVisible(); }));
  EXPECT_TRUE(shell->onBack());  // swallowed
  Step(2);
  EXPECT_TRUE(shell->IsVisible());
  m_engine->StepSeconds(2.0f, 0.05f);  // 0.5 s, then the wait
  EXPECT_TRUE(shell->onBack());
  Step(2);
  EXPECT_FALSE(shell->IsVisible());
}

}  // namespace
