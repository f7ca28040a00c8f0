// The lit-one-of-N tab buttons: lighting a tab darkens the others, and an
// index outside the tabs leaves every look as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/social/msn/GUIMsnButtonController.h"

namespace {

class MsnButtonControllerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Tabs");
    tabs = root->AddComponent<GUIMsnButtonController>();
    for (int i = 0; i < 3; ++i) {
      tabs->OnButtons.emplace_back(engine::GameObject::Create("On" + std::to_string(i), root->transform()));
      tabs->OffButtons.emplace_back(engine::GameObject::Create("Off" + std::to_string(i), root->transform()));
    }
  }
  // "1" for a lit tab, "0" for a dark one, "?" where both or neither look shows.
  std::string Looks() const {
    std::string s;
    for (size_t i = 0; i < tabs->OnButtons.size(); ++i) {
      const bool on = tabs->OnButtons[i]->activeSelf(), off = tabs->OffButtons[i]->activeSelf();
      s += on == off ? '?' : (on ? '1' : '0');
    }
    return s;
  }
  GUIMsnButtonController* tabs = nullptr;
};

TEST_F(MsnButtonControllerTest, OneTabIsLitAndAnIndexOutsideTheTabsChangesNothing) {
  tabs->SetButton(1);
  EXPECT_EQ(Looks(), "010");
  tabs->SetButton(2);
  EXPECT_EQ(Looks(), "001");
  for (int outside : {3, -1, 99}) {
    tabs->SetButton(outside);
    EXPECT_EQ(Looks(), "001") << outside;
  }
  tabs->AllOffButton();
  EXPECT_EQ(Looks(), "000");
  tabs->SetButton(0);
  EXPECT_EQ(Looks(), "100");
}

}  // namespace
