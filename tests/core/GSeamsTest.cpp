// The seam ledger: bound implementations, neutral defaults, and the reset
// between tests.

#include <gtest/gtest.h>

#include "core/GSeams.h"
#include "support/EngineTest.h"

namespace {

class GSeamsTest : public testsupport::EngineTest {};

TEST_F(GSeamsTest, ABindingServesUntilTheResetAndTheDefaultsAreNeutral) {
  struct NewPlayer : GTutorialSeam {
    bool IsPlayedBattleTutorial() override { return false; }
  };
  EXPECT_FALSE(GSeams::ItemWindows().IsItemPopupVisible(0));
  EXPECT_TRUE(GSeams::Tutorial().IsPlayedBattleTutorial());

  GSeams::Bind(std::static_pointer_cast<GTutorialSeam>(std::make_shared<NewPlayer>()));
  EXPECT_FALSE(GSeams::Tutorial().IsPlayedBattleTutorial());
  bool listed = false;
  for (const GSeams::Entry& e : GSeams::Entries()) {
    EXPECT_NE(std::string(e.target), "");
    EXPECT_NE(std::string(e.owner), "");
    if (std::string(e.interfaceName) == "GTutorialSeam") listed = e.bound;
    else EXPECT_FALSE(e.bound) << e.interfaceName;
  }
  EXPECT_TRUE(listed);

  GSeams::Reset();
  EXPECT_TRUE(GSeams::Tutorial().IsPlayedBattleTutorial());
}

}  // namespace
