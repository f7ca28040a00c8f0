/*
 * Checks the widgets that turn a number into a bar width or a text, from the shared proportion
 * rule to the gauges, the amount display and the rising counter. Child and Label build small
 * object trees by hand, which the tests put into the widgets' reference fields before calling
 * their update methods. The bars are read right after each call, while the counter needs engine
 * steps because its text changes with time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"
#include "ui/widgets/GCUtil.h"
#include "ui/widgets/GUIAmountDisplay.h"
#include "ui/widgets/gauge/GUIAvatarHPGage.h"
#include "ui/widgets/GUIGoldFlow.h"
#include "ui/widgets/gauge/GUIProgressBar.h"

using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// The engine label goes on first, so it is already on the object when the font component is added.
GUIKavraFont* Label(GameObject* go) {
  go->AddComponent<engine::Label>();
  return go->AddComponent<GUIKavraFont>();
}

class GUIBarsTest : public testsupport::EngineTest {};

TEST_F(GUIBarsTest, ProportionsAreCappedTruncatedAndSafeAtZero) {
  struct Case {
    float amount, max;
    int full, size;
  } cases[] = {{0, 0, 100, 0}, {150, 100, 100, 100}, {1, 3, 100, 33}, {5, 0, 100, 100}, {-5, 0, 100, 0}};
  for (const Case& c : cases) {
    // The integer and the float overload must agree on every case.
    EXPECT_EQ(GCUtil::CalProportion(static_cast<int>(c.amount), static_cast<int>(c.max), c.full), c.size) << c.amount;
    EXPECT_EQ(GCUtil::CalProportion(c.amount, c.max, c.full), c.size) << c.amount;
  }
}

TEST_F(GUIBarsTest, BarsSizeTheirFillAndWriteTheirTexts) {
  GameObject* go = GameObject::Create("Hp");
  auto* hp = go->AddComponent<GUIAvatarHPGage>();
  GameObject* fill = Child(go, "Fill");
  hp->m_SprGage.Reset(fill->AddComponent<engine::Sprite>());
  hp->m_WidgetGage.Reset(hp->m_SprGage.Get());
  hp->m_GText.Reset(Label(Child(go, "Text")));
  hp->FullWidthSize = 200;
  hp->UpdateData(0, true, 100);
  // An empty gauge hides its fill object instead of giving it width 0, so the next positive value
  // has to switch it on again.
  EXPECT_FALSE(fill->activeSelf());
  hp->UpdateData(150, true, 100);
  EXPECT_TRUE(fill->activeSelf());
  EXPECT_EQ(hp->m_SprGage->width(), 200);
  hp->UpdateData(35, true, 120);
  EXPECT_EQ(hp->m_GText->GetText(), "35 / 120");
  // 200 * 35 / 120 is 58.3, cut to 58.
  EXPECT_EQ(hp->m_SprGage->width(), 58);

  GameObject* pgo = GameObject::Create("Progress");
  // Kept inactive while it is put together, so that the bar starts up with its sprite in place.
  // The width of 300 set below then serves as the full width: 1 of 3 gives 100.
  pgo->SetActive(false);
  auto* bar = pgo->AddComponent<GUIProgressBar>();
  bar->m_Sprite.Reset(Child(pgo, "Bar")->AddComponent<engine::Sprite>());
  bar->m_Sprite->SetWidth(300);
  bar->m_Text.Reset(Child(pgo, "Text")->AddComponent<engine::Label>());
  pgo->SetActive(true);
  bar->SetData(5, 5, false);
  EXPECT_EQ(bar->m_Sprite->width(), 300);
  EXPECT_EQ(bar->m_Text->text(), "5/5");
  bar->SetData(0, 5, false);
  EXPECT_FALSE(bar->m_Sprite->enabled());
  EXPECT_EQ(bar->m_Text->text(), "0/5");
  bar->SetData(1, 3, false);
  EXPECT_EQ(bar->m_Sprite->width(), 100);
  // The last argument replaces the numbers with MAX, even at 1 of 3.
  bar->SetData(1, 3, true);
  EXPECT_EQ(bar->m_Text->text(), "MAX");

  GameObject* ago = GameObject::Create("Amount");
  auto* amount = ago->AddComponent<GUIAmountDisplay>();
  amount->m_LabelCountCur.Reset(Label(Child(ago, "Cur")));
  amount->m_LabelCountMax.Reset(Label(Child(ago, "Max")));
  amount->m_LabelCountNotEnough.Reset(Label(Child(ago, "Short")));
  // With 2 of 5 the current count moves to the "not enough" label and the normal one is hidden.
  // The last argument shows or hides the whole display.
  amount->SetCount(2, 5, true);
  EXPECT_TRUE(amount->m_LabelCountNotEnough->gameObject()->activeSelf());
  EXPECT_FALSE(amount->m_LabelCountCur->gameObject()->activeSelf());
  EXPECT_EQ(amount->m_LabelCountNotEnough->GetText(), "2");
  EXPECT_EQ(amount->m_LabelCountMax->GetText(), "5");
  amount->SetCount(5, 5, true);
  EXPECT_TRUE(amount->m_LabelCountCur->gameObject()->activeSelf());
  EXPECT_EQ(amount->m_LabelCountCur->GetText(), "5");
  amount->SetCount(5, 5, false);
  EXPECT_FALSE(ago->activeSelf());
}

TEST_F(GUIBarsTest, ACounterRisesAfterItsDelayInAboutItsDurationNeverPastTheAmount) {
  GameObject* go = GameObject::Create("Gold");
  // Inactive until the old text is set, so the check below sees the counter reset it to 0 on
  // starting up.
  go->SetActive(false);
  GUIKavraFont* label = Label(go);
  label->SetText("old");
  auto* flow = go->AddComponent<GUIGoldFlow>();
  go->SetActive(true);
  EXPECT_EQ(label->GetText(), "0");

  constexpr float dt = 1.0f / 30.0f;
  flow->Begin(1000, 0.5f, false);
  // The delay of 0.5 s is 15 frames at 1/30 s, so after 14 the counter has not begun.
  Step(14, dt);  // still waiting
  EXPECT_EQ(label->GetText(), "0");
  std::vector<int> shown;
  for (int i = 0; i < 40; ++i) {
    Step(1, dt);
    shown.push_back(std::stoi(label->GetText()));
  }
  int reached = -1;
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_LE(shown[i], 1000);
    if (i > 0) {
      EXPECT_GE(shown[i], shown[i - 1]);
    }
    if (reached < 0 && shown[i] == 1000) reached = static_cast<int>(i);
  }
  ASSERT_GE(reached, 0);
  // Frames are counted from about the end of the delay. A rise of 0.4 s is 12 frames, and three
  // either way are allowed.
  EXPECT_NEAR(reached * dt, 0.4f, 3 * dt);

  // With true as the last argument, a single digit is padded to two.
  flow->Begin(7, 0, true);
  Step(12, dt);
  EXPECT_EQ(label->GetText(), "07");
}

}  // namespace
