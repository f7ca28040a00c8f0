// The quantity popup: the count over the slider, its one- and two-line texts,
// confirm and cancel, and the hold-to-repeat schedule of its buttons on the
// game clock.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Time.h"
#include "engine/widgets/Slider.h"
#include "ui/items/GUIItemDividePress.h"
#include "ui/items/GUIPopupItemDivide.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/items/ItemWindowsTest.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using S = Type_UIGameString;

class GUIPopupItemDivideTest : public itemtest::ItemWindowsTest {
 protected:
  // Opens the popup for a sale of up to `max` pieces at `price`.
  GUIPopupItemDivide* Sell(int32_t max, int32_t price) {
    wnd = Show<GUIWindowPopupItemDivide>();
    wnd->ShowPopupByStringTwo(max, price, S::Item_Info_PopUp_StackableSell, S::Item_Info_PopUp_StackableSellPrice,
                              [this](int32_t n) { chosen.push_back(n); });
    return wnd->Divide();
  }
  GUIWindowPopupItemDivide* wnd = nullptr;
  std::vector<int32_t> chosen;
};

TEST_F(GUIPopupItemDivideTest, ASaleShowsTheCountAndItsPriceAndConfirmHandsTheCountOver) {
  GUIPopupItemDivide* divide = Sell(7, 120);
  ASSERT_NE(divide, nullptr);
  EXPECT_TRUE(Shown(divide->TwoGroup));
  EXPECT_FALSE(Shown(divide->OneGroup));
  EXPECT_EQ(divide->Count_Top->GetText(), "1개 판매");
  EXPECT_EQ(divide->Count_Bottom->GetText(), "120 골드");
  EXPECT_EQ(divide->m_Slider->value(), 0.0f);
  for (int i = 0; i < 8; ++i) divide->OnPlus();  // past the maximum: stays at 7
  EXPECT_EQ(divide->Count_Top->GetText(), "7개 판매");
  EXPECT_EQ(divide->Count_Bottom->GetText(), "840 골드");
  EXPECT_EQ(divide->m_Slider->value(), 1.0f);
  divide->OnConfirm();
  EXPECT_EQ(chosen, std::vector<int32_t>{7});
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
}

TEST_F(GUIPopupItemDivideTest, EveryStepOfTheSliderGivesItsOwnCount) {
  // A float read-back of step / max lost one on some of these.
  for (int32_t max : {2, 3, 7, 10, 99, 250}) {
    GUIPopupItemDivide* divide = Sell(max, 1);
    for (int32_t n = 1; n <= max; ++n) {
      ASSERT_EQ(divide->SelectedCount(), n) << "max " << max;
      divide->OnPlus();
    }
    for (int32_t n = max; n >= 1; --n) {
      divide->OnSliderChanged(static_cast<float>(n - 1) / static_cast<float>(max - 1));
      ASSERT_EQ(divide->SelectedCount(), n) << "max " << max;
    }
    divide->OnMinus();  // at 1: stays
    EXPECT_EQ(divide->SelectedCount(), 1);
    divide->OnCancel();
    Step(2);
  }
  EXPECT_TRUE(chosen.empty());
}

TEST_F(GUIPopupItemDivideTest, OneLineForAMoveAMaximumOfOneAnswersAtOnceAndCancelAndBackDoNot) {
  wnd = Show<GUIWindowPopupItemDivide>();
  wnd->ShowPopupByStringOne(2, S::Item_Info_PopUp_StackableSend, [this](int32_t n) { chosen.push_back(n); });
  GUIPopupItemDivide* divide = wnd->Divide();
  EXPECT_TRUE(Shown(divide->OneGroup));
  EXPECT_FALSE(Shown(divide->TwoGroup));
  EXPECT_EQ(divide->Count->GetText(), "1개 보내기");
  divide->OnPlus();
  EXPECT_EQ(divide->Count->GetText(), "2개 보내기");
  // A drag on the bar moves by its share of the bar's width.
  divide->onDrag(divide->m_Slider->gameObject(), engine::Vector2(-200, 0));
  EXPECT_EQ(divide->Count->GetText(), "1개 보내기");
  EXPECT_TRUE(wnd->onBack());
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_TRUE(chosen.empty());

  wnd = Show<GUIWindowPopupItemDivide>();
  wnd->ShowPopupByStringOne(1, S::Item_Info_PopUp_StackableSend, [this](int32_t n) { chosen.push_back(n); });
  EXPECT_EQ(chosen, std::vector<int32_t>{1});
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  // An empty stack: closed again, nothing chosen.
  wnd = Show<GUIWindowPopupItemDivide>();
  wnd->ShowPopupByStringOne(0, S::Item_Info_PopUp_StackableSend, [this](int32_t n) { chosen.push_back(n); });
  Step(2);
  EXPECT_TRUE(mgr->IsClosed(wnd));
  EXPECT_EQ(chosen, std::vector<int32_t>{1});
}

TEST_F(GUIPopupItemDivideTest, AHeldButtonRepeatsFasterAndFasterAndItsReleaseAddsOne) {
  GUIPopupItemDivide* divide = Sell(100, 1);
  GUIItemDividePress* plus = divide->PlusPressEvent.Get();
  ASSERT_NE(plus, nullptr);
  engine::GameObject* plusButton = plus->PlusBtn.Get();
  ASSERT_NE(plusButton, nullptr);
  constexpr float kFrame = 0.01f;

  // A tap of 0.2 s: one step, at the release.
  plus->onPress(plusButton, true);
  Step(20, kFrame);
  EXPECT_EQ(divide->SelectedCount(), 1);
  plus->onPress(plusButton, false);
  EXPECT_EQ(divide->SelectedCount(), 2);

  // Held: steps at 0.5, 0.9, 1.2, 1.4, 1.5 s, then every 0.05 s.
  divide->OnMinus();
  const float start = engine::Time::time();
  plus->onPress(plusButton, true);
  std::vector<float> at;
  for (int f = 0; f < 170; ++f) {
    const int32_t before = divide->SelectedCount();
    Step(1, kFrame);
    if (divide->SelectedCount() != before) at.push_back(engine::Time::time() - start);
  }
  // Each step comes on the first frame past its wait (0.5, 0.4, 0.3, 0.2, 0.1,
  // then 0.05 s), counted from the frame of the step before.
  const std::vector<float> waits = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f, 0.05f};
  ASSERT_GE(at.size(), waits.size());
  float last = 0;
  for (size_t i = 0; i < waits.size(); ++i) {
    EXPECT_GT(at[i] - last, waits[i] - 0.001f) << "step " << i;
    EXPECT_LE(at[i] - last, waits[i] + kFrame + 0.001f) << "step " << i;
    last = at[i];
  }
  plus->onPress(plusButton, false);
  EXPECT_EQ(divide->SelectedCount(), 1 + static_cast<int32_t>(at.size()) + 1);
  EXPECT_EQ(plus->ActInterval, GUIItemDividePress::kFirstInterval);

  // Held for 1 s: 0.5 s, 0.9 s and the release.
  const int32_t before = divide->SelectedCount();
  plus->onPress(plusButton, true);
  Step(100, kFrame);
  plus->onPress(plusButton, false);
  EXPECT_EQ(divide->SelectedCount(), before + 3);
  // A drag end drops the hold without a step.
  plus->onPress(plusButton, true);
  plus->onDragEnd(plusButton);
  Step(100, kFrame);
  plus->onPress(plusButton, false);
  EXPECT_EQ(divide->SelectedCount(), before + 3);
  EXPECT_FALSE(plus->m_Plus);
}

}  // namespace
