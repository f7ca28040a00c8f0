// The tutorial guide window over the battle hand: targets by selector, the
// skip when a target is missing, the close without a touch box, and the press
// of a click target reporting "NextSequence" once.

#include <gmock/gmock.h>

#include <functional>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "support/StepUntil.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/cards/GUICardDeck_BaseWindow.h"
#include "ui/cards/GUICardDeck_CardsListScroll.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/items/GUIEquipment.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialTest.h"

namespace tutorialtest {
namespace {

// A guide tutorial is already playing when each test body starts, so IsPlaying() tells a skip,
// which ends the tutorial, from a plain close, which leaves it running.
class GUITutorialGuideWindowTest : public GuideTutorialTest {
 protected:
  void SetUp() override {
    GuideTutorialTest::SetUp();
    // A guide tutorial running on a graph whose final state completes it.
    Quest::QuestFSM* fsm = MakeGraph();
    // The guide starts on this mark and rests there, since the handler in Show only records
    // reports and moves nothing on. Reaching Tutorial_Complete therefore shows that the window
    // skipped.
    MarkStep* lesson = AddMark(fsm, "lesson");
    AddStep<Tutorial_Complete>(fsm);
    ASSERT_TRUE(StartGuideAt(fsm, lesson));
  }
  // The battle hand with five cards of the simulation's deck.
  void DealFive() {
    GUICardMgr* mgr = GUICardMgr::Get();
    mgr->Create();
    ASSERT_NE(mgr->GetHost(), nullptr);
    // The host becomes ready over engine steps, so Init() has to wait for m_bInit. A failed ASSERT
    // returns from DealFive only, not from the test that called it.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->GetHost()->m_bInit; }));
    mgr->Init();
    for (int i = 0; i < 5; ++i) {
      GUICard* card = mgr->NewCard(mgr->GetCardBaseList()->gameObject());
      card->SetCardInfo(kCards[i], mgr->MpModifiers);
      mgr->GetCardHands()->AddCard(card);
    }
    ASSERT_EQ(mgr->GetCardHands()->GetHands().size(), 5u);
  }
  // The handler is attached before the first step, so a report made during that step is recorded
  // too. The window may have closed itself by the time this returns, which is why the tests of
  // that case ask GUIMgr for it and ignore the returned pointer.
  GUITutorialGuideWindow* Show(const std::string& target, bool click) {
    auto* wnd = GUITutorialGuideWindow::Open({"Look here", target, click}, nullptr);
    wnd->CallBackFunc += [this](const std::string& name, const ObjectArray&) { reports.push_back(name); };
    Step();
    return wnd;
  }
  // The cards share one id, so only the position in the hand tells them apart.
  static constexpr uint32_t kCards[] = {9101, 9101, 9101, 9101, 9101};
  std::vector<std::string> reports;
};

// Selectors count from 0, so five cards answer to 0 to 4 and 5 is the first index without a
// target.
TEST_F(GUITutorialGuideWindowTest, AHandCardPastTheLastSkipsTheRunningTutorial) {
  DealFive();
  Show("##skillcard 5", false);
  EXPECT_TRUE(Logged("object[##skillcard 5] not found !!"));
  EXPECT_FALSE(Tutorials()->IsPlaying());  // the skip reached Tutorial_Complete
  EXPECT_EQ(GUIMgr::Get()->GetUI<GUITutorialGuideWindow>(), nullptr);
}

TEST_F(GUITutorialGuideWindowTest, AClickTargetWithoutATouchBoxClosesTheWindowWithoutSkipping) {
  DealFive();
  GUICard* first = GUICardMgr::Get()->GetCardHands()->GetHands()[0].Get();
  // The argument true includes inactive children, so no touch box is left anywhere under the card.
  // DestroyImmediate removes them before Show opens the window, not at some later point of the
  // frame.
  for (auto* box : first->gameObject()->GetComponentsInChildren<engine::WidgetCollider>(true))
    engine::Object::DestroyImmediate(box);
  Show("##skillcard 0", true);
  // The card itself was found, so this is not the missing-target case: the window goes away but
  // the tutorial stays where it is.
  EXPECT_TRUE(Tutorials()->IsPlaying());
  EXPECT_EQ(GUIMgr::Get()->GetUI<GUITutorialGuideWindow>(), nullptr);
}

TEST_F(GUITutorialGuideWindowTest, PressingTheClickTargetClosesTheWindowAndReportsOnce) {
  DealFive();
  GUITutorialGuideWindow* wnd = Show("##skillcard 1", true);
  ASSERT_NE(wnd->TargetObj(), nullptr);
  EXPECT_TRUE(wnd->IsTypeClick());
  engine::GameObject* target = wnd->TargetObj();
  // The press is made by calling the target's listener directly, without simulating a touch. The
  // target is read from the window beforehand, because the press closes the window.
  engine::EventListener::Get(target)->onClick(target);
  Step();
  // Comparing the whole list checks the name and also that no second report followed.
  EXPECT_EQ(reports, std::vector<std::string>{"NextSequence"});
  EXPECT_TRUE(Tutorials()->IsPlaying());
  EXPECT_FALSE(wnd->HasHighlight());
}

TEST_F(GUITutorialGuideWindowTest, EachWindowSelectorLoadsItsWindowAndAsksItForTheRow) {
  GUIMgr* ui = GUIMgr::Get();
  struct Case {
    const char* selector;
    // A function and not a stored object, because GetUI has no window to return until FindTarget
    // has loaded it.
    std::function<engine::GameObject*(int)> row;  // the window's own answer, once loaded
  };
  const Case cases[] = {
      {"##equip", [&](int i) { return ui->GetUI<GUIWndEquipment>()->GetItemSlotIndex(i); }},
      {"##EQUIP_ETC", [&](int i) { return ui->GetUI<GUIWndEquipment>()->GetEtcItemSlotIndex(i); }},
      {"##reinforce", [&](int i) { return ui->GetUI<GUIWindowReinforce>()->GetItemSlotIndex(i); }},
      {"##cardedit", [&](int i) { return ui->GetUI<GUICardDeck_CardsEditScrollWindow>()->GetScrollitem(i); }},
      {"##cardenchant", [&](int i) { return ui->GetUI<GUICardDeck_CardEnchantWindow>()->GetScrollitem(i); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selector);
    // For 0 the selector only has to agree with the window's own answer; 999 lies past the end of
    // the lists, so there both must be null.
    for (int index : {0, 999}) {
      engine::GameObject* found = GUITutorialGuideWindow::FindTarget(std::string(c.selector) + " " + std::to_string(index));
      Step(2);
      EXPECT_EQ(found, c.row(index));
      if (index == 999) { EXPECT_EQ(found, nullptr); }
    }
  }
  // The epic quest result without content and unknown words point at nothing.
  EXPECT_EQ(GUITutorialGuideWindow::FindTarget("##jobselect"), nullptr);
  EXPECT_EQ(GUITutorialGuideWindow::FindTarget("##nothing 1"), nullptr);
}

// The focus rectangle is measured in half screen heights from the centre: x runs from -aspect to
// aspect and y from -1 to 1, with x, y as the lower left and z, w as the upper right corner.
TEST_F(GUITutorialGuideWindowTest, ATargetPartlyOffTheLowerLeftCornerIsCutThereAndItsCentreKeptOnScreen) {
  engine::Camera* camera = GUIMgr::Get()->GetUICamera();
  ASSERT_NE(camera, nullptr);
  const float aspect = camera->aspect();
  const float unit = camera->orthographicSize;
  // A 0.4 × 0.4 box centred 0.1 beyond the corner on both axes.
  engine::GameObject* target = engine::GameObject::Create("CornerTarget");
  // Parented to the camera without keeping the world position, so the local position below counts
  // from the middle of the screen.
  target->transform()->SetParent(camera->transform(), false);
  target->transform()->SetLocalPosition({(-aspect - 0.1f) * unit, -1.1f * unit, 0});
  target->AddComponent<engine::Widget>()->SetDimensions(static_cast<int>(0.4f * unit), static_cast<int>(0.4f * unit));
  GUITutorialGuideWindow* wnd = Show("CornerTarget", false);
  ASSERT_EQ(wnd->TargetObj(), target);
  EXPECT_NEAR(wnd->FocusRect().x, -aspect, 1e-4f);
  EXPECT_NEAR(wnd->FocusRect().y, -1.0f, 1e-4f);
  // The box reaches 0.2 to each side of its centre, so its right edge is at -aspect - 0.1 + 0.2 =
  // -aspect + 0.1 and its top at -1.1 + 0.2 = -0.9. The tolerance is wider here because the
  // dimensions were truncated to whole units.
  EXPECT_NEAR(wnd->FocusRect().z, -aspect + 0.1f, 1e-2f);
  EXPECT_NEAR(wnd->FocusRect().w, -0.9f, 1e-2f);
  // The centre is the box's own, moved to the nearest point on screen, and not the middle of the
  // cut rectangle, which would be at -aspect + 0.05.
  EXPECT_NEAR(wnd->Center().x, -aspect, 1e-4f);
  EXPECT_NEAR(wnd->Center().y, -1.0f, 1e-4f);
  engine::GameObject::Destroy(target);
}

}  // namespace
}  // namespace tutorialtest
