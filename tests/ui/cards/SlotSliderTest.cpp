// The slot slider: the popup's buttons stacked above the main button at the
// main button's slot height, folding in and out by the main button, a choice,
// the background and the back key, applying a choice by identity, and the
// popup's failures.

#include <gmock/gmock.h>

#include "engine/Transform.h"
#include "engine/widgets/Widget.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUISlotSelecter_Popup.h"
#include "ui/cards/GUISlot_Slider.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using cardwindowstest::CardWindowsTest;
using State = GUISlot_Slider::State;

// A sort menu of the given ids that counts its hooks.
class CountingSlider : public GUISlot_Slider {
 public:
  // Each id goes into its own std::any behind its own shared pointer, so two choices with equal
  // ids are still different objects. The slider tells choices apart by that identity, and the
  // tests rely on it.
  void MyInitData() override {
    for (int32_t id : ids) AddObject(std::make_shared<std::any>(static_cast<Type_UIGameString>(id)));
  }
  void CustomUpdate() override { ++customUpdates; }
  // Records the id instead of sorting, so a test can check both that the hook ran and which choice
  // it was given.
  void MySort(const GSliderChoice& choice) override { sorted.push_back(GUISlotForSlider::ToInt(choice)); }

  std::vector<int32_t> ids;
  int customUpdates = 0;
  std::vector<int32_t> sorted;
};

class SlotSliderTest : public CardWindowsTest {
 protected:
  void SetUp() override {
    CardWindowsTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Menu", mgr->RootVisible()->transform());
    slider = go->AddComponent<CountingSlider>();
    // The order fixes the indices used below: 0 is 220011, 1 is 220003 and 3 is 220001, the one
    // Initialize makes the default.
    slider->ids = {220011, 220003, 220002, 220001};
    engine::GameObject* main = mgr->AllocRecycleUI("Com_SortButton", go);
    ASSERT_NE(main, nullptr);
    main->transform()->SetLocalPosition({10, 20, 0});
    mainBtn = main->GetComponent<GUISlotForSlider>();
    // The button and the slider must know each other before Initialize, which takes the slot
    // height from the button and writes the default choice into it.
    mainBtn->Parent.Reset(slider);
    slider->m_MainBtn.Reset(mainBtn);
    slider->Initialize(3, [this] { ++completions; }, true);
  }
  // Null while the window does not exist. A pointer taken while the popup is open is used again
  // after it closes, to see what the close left behind.
  GUISlotSelecter_Popup* Popup() {
    auto* wnd = mgr->GetUI<GUISlotSelecter_PopupWindow>();
    return wnd ? wnd->GetChildWnd<GUISlotSelecter_Popup>() : nullptr;
  }
  bool PopupShown() const { return mgr->IsVisible<GUISlotSelecter_PopupWindow>(); }
  std::string MainText() const { return mainBtn->m_GFonts[0]->GetText(); }

  CountingSlider* slider = nullptr;
  GUISlotForSlider* mainBtn = nullptr;
  int completions = 0;
};

TEST_F(SlotSliderTest, TheChoicesStandAboveTheMainButtonOneSlotHeightApart) {
  EXPECT_EQ(slider->CurState, State::FoldOut);
  EXPECT_EQ(slider->m_Height, 50);  // the main button's, not the constructor's 120
  EXPECT_EQ(slider->m_Width, 200);
  EXPECT_EQ(slider->m_SlotCount, 4);
  EXPECT_EQ(slider->GetAllHeight(2), 300);
  EXPECT_EQ(GUISlotForSlider::ToInt(mainBtn->Data), 220001);
  EXPECT_EQ(MainText(), "기본");
  EXPECT_TRUE(slider->sorted.empty());  // no sort and no completion at initialisation
  EXPECT_EQ(completions, 0);

  mainBtn->On_Click();
  Step(2);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(slider->CurState, State::FoldIn);
  GUISlotSelecter_Popup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->m_ButtonsUI.size(), 4u);
  const char* texts[] = {"속성", "낮은 등급", "높은 등급", "기본"};
  for (size_t b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    GUISlotForSlider* button = popup->m_ButtonsUI[b].Get();
    // The buttons share the main button's x of 10 and rise from its y of 20: button 0 stands at
    // 70, button 3 at 220. Index order runs upwards, so the default is the topmost.
    EXPECT_EQ(button->transform()->localPosition(), engine::Vector3(10, 20 + 50.0f * (b + 1), 0));
    EXPECT_EQ(button->m_MainBtnWidget->width(), 200);
    EXPECT_EQ(button->m_GFonts[0]->GetText(), texts[b]);
    EXPECT_FALSE(button->IsDefault);
    EXPECT_EQ(button->Parent.Get(), slider);
  }

  // The main button again folds the list out without applying anything.
  mainBtn->On_Click();
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(slider->CurState, State::FoldOut);
  EXPECT_TRUE(slider->sorted.empty());
  EXPECT_TRUE(popup->m_ButtonsUI.empty());  // the buttons went back to the pool
}

TEST_F(SlotSliderTest, AChoiceAppliesSortsClosesAndCompletes) {
  mainBtn->On_Click();
  Step(2);
  ASSERT_TRUE(PopupShown());
  Popup()->m_ButtonsUI[1]->On_Click();  // the low-grade sort
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(slider->CurState, State::FoldOut);
  EXPECT_EQ(GUISlotForSlider::ToInt(mainBtn->Data), 220003);
  EXPECT_EQ(mainBtn->Data, slider->GetObjectData(1));  // the very choice object
  EXPECT_EQ(MainText(), "낮은 등급");
  EXPECT_THAT(slider->sorted, ::testing::ElementsAre(220003));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(slider->customUpdates, 1);
}

TEST_F(SlotSliderTest, AChoiceIsCopiedUnlessTheMainButtonHoldsThatSameObject) {
  struct Case {
    const char* what;
    GSliderChoice value;
    bool copied;
  };
  // A copy of the shared pointer, so the first object outlives its replacement in the main button
  // and can be given back at the end.
  const GSliderChoice held = mainBtn->Data;
  const Case cases[] = {
      {"the same object", held, false},
      {"an equal id in a new object", std::make_shared<std::any>(Type_UIGameString::Sort_BTN_SortBasic), true},
      {"null", nullptr, true},
      {"null again", nullptr, true},
  };
  // The cases build on each other through one main button. The second replaces the held object
  // with another of the same id; after the third the button already holds null, yet a further null
  // still counts as a copy. The false passed to UpdateData holds back the completion, which is why
  // the count stays 0 until the call with true.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int updates = slider->customUpdates;
    const size_t sorts = slider->sorted.size();
    slider->UpdateData(c.value, false);
    EXPECT_EQ(slider->customUpdates - updates, c.copied ? 1 : 0);
    EXPECT_EQ(slider->sorted.size(), sorts + 1);  // the sort runs in every case
    EXPECT_EQ(mainBtn->Data, c.value);
  }
  EXPECT_EQ(MainText(), "Invailable Value in This Slot");
  EXPECT_EQ(completions, 0);
  slider->UpdateData(held, true);
  EXPECT_EQ(completions, 1);

  // An imposed choice shows without a sort.
  const size_t sorts = slider->sorted.size();
  slider->SetNotExitDefault(slider->GetObjectData(0));
  EXPECT_EQ(MainText(), "속성");
  EXPECT_EQ(slider->sorted.size(), sorts);
}

TEST_F(SlotSliderTest, TheBackgroundAndTheBackKeyCloseThePopupButLeaveTheSliderFoldedIn) {
  mainBtn->On_Click();
  Step(2);
  auto* wnd = mgr->GetUI<GUISlotSelecter_PopupWindow>();
  ASSERT_TRUE(wnd && wnd->IsVisible());
  wnd->onClick(wnd->gameObject());
  Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(slider->CurState, State::FoldIn);
  // The state is still FoldIn from the first opening, and the click opens the popup all the same,
  // so the state alone does not decide what a click does.
  mainBtn->On_Click();  // opens again
  Step(2);
  ASSERT_TRUE(PopupShown());
  wnd->onBack();
  Step();
  EXPECT_FALSE(PopupShown());
  // A press that begins on the slider folds it out.
  slider->OnPress(false);
  // The release leaves the state alone; only the call with true, the start of a press, changes it.
  EXPECT_EQ(slider->CurState, State::FoldIn);
  slider->OnPress(true);
  EXPECT_EQ(slider->CurState, State::FoldOut);
}

TEST_F(SlotSliderTest, APopupWithoutAMainButtonWarnsAndShowsNoButtons) {
  mainBtn->On_Click();
  Step(2);
  GUISlotSelecter_Popup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  const size_t mark = Mark();
  popup->Show(nullptr, slider, true);
  EXPECT_TRUE(WarnedSince(mark, "Must have PRefab Path"));
  // The popup already held the buttons of the click above, so an empty list means the failed Show
  // also let those go.
  EXPECT_TRUE(popup->m_ButtonsUI.empty());

}

TEST_F(SlotSliderTest, WithoutADefaultTheMainButtonHasNoValue) {
  // This is a second Initialize over the fixture's, which had put 220001 in the button; the index
  // -1 must take that value away again. An empty completion is accepted.
  slider->Initialize(-1, {}, true);
  EXPECT_EQ(mainBtn->Data, nullptr);
  EXPECT_EQ(MainText(), "Invailable Value in This Slot");
}

}  // namespace
