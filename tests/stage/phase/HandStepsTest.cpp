// The phase steps that move the battle hand: the game's end clearing the pile
// and the hand, the scene cut scene stepping the hand aside while its
// timeline plays, and the HUD steps bringing the hand window back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/cards/hand/HandTest.h"
#include "combat/battle/GBattleControl.h"
#include "engine/Behaviour.h"
#include "engine/cinema/Cutscene.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/Implement_CutScene.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_CutScene.h"
#include "stage/phase/Seq_GameEnd.h"
#include "stage/phase/Seq_HideHUD.h"
#include "stage/phase/Seq_ShowHUD.h"
#include "support/InstantModes.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"

namespace {

std::vector<std::string>* g_gone = nullptr;

// Put on a card's object: notes the card's place when the object goes.
class GoneNote : public engine::Behaviour {
 public:
  std::string place;
  void OnDestroy() override {
    if (g_gone) g_gone->push_back(place);
  }
};

class HandStepsTest : public handtest::HandTest {
 protected:
  void SetUp() override {
    HandTest::SetUp();
    g_gone = &m_gone;
    m_fsm = engine::GameObject::Create("Graph")->AddComponent<Phase::PhaseFSM>();
    m_rest = m_fsm->CreateState();
  }
  void TearDown() override {
    g_gone = nullptr;
    HandTest::TearDown();
  }
  template <class S>
  S* Add() {
    return m_fsm->CreateState()->AddBehaviour<S>();
  }
  void Begin(const Phase::StateBehaviour* step) {
    if (!m_started) Step();
    m_started = true;
    Phase::GPhaseFrameMgr::Get()->SequenceTransition(step->stateID());
  }
  void End() { Phase::GPhaseFrameMgr::Get()->SequenceTransition(m_rest->stateID()); }
  static void Note(GUICard* card, const char* place) {
    card->gameObject()->AddComponent<GoneNote>()->place = place;
  }
  bool HandWindowShown() { return Mgr().GetCardHands() && Mgr().GetCardHands()->gameObject()->activeInHierarchy(); }

  std::vector<std::string> m_gone;
  Phase::PhaseFSM* m_fsm = nullptr;
  Phase::State* m_rest = nullptr;
  bool m_started = false;
};

TEST_F(HandStepsTest, TheGameEndDestroysThePileBeforeTheHand) {
  OpenHand();
  for (GUICard* c : Deal({3001, 3004})) Note(c, "hand");
  FillPile(3);
  for (const auto& c : *Mgr().GetDeckCardList()) Note(c.Get(), "pile");
  auto* end = Add<Phase::Seq_GameEnd>();
  EXPECT_EQ(end->GetNextStateID(), 0);  // the last step has no link
  Begin(end);
  EXPECT_TRUE(Mgr().GetDeckCardList()->empty());
  EXPECT_TRUE(Hands().GetHands().empty());
  Step();
  EXPECT_EQ(m_gone, (std::vector<std::string>{"pile", "pile", "pile", "hand", "hand"}));
}

// The scene cut scene plays the timeline of its parameter object (a phase cut
// scene, not a cinema), holds the hand out and the targeting clock still, and
// gives both back at its end. Without a parameter object nothing plays, and
// the hand is still stepped aside.
TEST_F(HandStepsTest, TheSceneCutScenePlaysItsTimelineWhileTheHandIsOut) {
  OpenHand();
  Deal({3004});
  auto* timeline = engine::GameObject::Create("PhaseCut")->AddComponent<engine::Cutscene>();
  timeline->CutsceneID = 4;
  timeline->Duration = 30;
  auto* cinema = engine::GameObject::Create("Cinema")->AddComponent<engine::Cutscene>();
  cinema->IsCinema = true;
  cinema->CutsceneID = 4;
  cinema->Duration = 30;
  engine::GameObject::Create("BattleControl")->AddComponent<GBattleControl>();
  GBattleControl* control = GBattleControl::Get();
  control->m_ActiveGuide = &control->m_Ground;
  GTimer& clock = control->m_Ground.GetTimer();
  clock.Start(100.0f);

  for (const bool withParameter : {true, false}) {
    SCOPED_TRACE(withParameter);
    auto* cut = Add<Phase::Seq_CutScene>();
    if (withParameter) {
      cut->m_Implement.Reset(engine::GameObject::Create("Implement_CutScene_0")->AddComponent<Phase::Implement_CutScene>());
      cut->m_Implement->m_CutsceneID = 4;
    }
    ASSERT_FALSE(Mgr().IsDisableCards());
    Begin(cut);
    EXPECT_EQ(timeline->IsPlaying(), withParameter);
    EXPECT_FALSE(cinema->IsPlaying());
    EXPECT_TRUE(Mgr().bHandsOut);
    EXPECT_TRUE(Mgr().IsDisableCards());
    EXPECT_TRUE(clock.IsPause());
    End();
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FALSE(Mgr().bHandsOut);
    EXPECT_FALSE(Mgr().IsDisableCards());
    EXPECT_FALSE(clock.IsPause());
  }
}

// Hiding the HUD hides its window and every head-up plate but brings the hand
// window back; showing it shows both windows and the hand window.
TEST_F(HandStepsTest, TheHudStepsSwitchTheHudAndTheHeadupsAndShowTheHand) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  OpenHand();
  GHUDMgr* hud = GHUDMgr::Get();
  hud->LoadRes(eModeType::BattleField);
  hud->Show();
  GUIWndHeadup* headups = mgr->ShowUI<GUIWndHeadup>();
  ASSERT_NE(headups, nullptr);
  Step(3);
  GUIWindow* hudWindow = hud->CurWindow.Get();
  ASSERT_NE(hudWindow, nullptr);
  ASSERT_TRUE(hudWindow->IsVisible());
  auto plates = [&] {
    return headups->m_UserHeadupParent && headups->m_UserHeadupParent->gameObject()->activeSelf() &&
           headups->m_EnemyHeadupParent->gameObject()->activeSelf();
  };
  ASSERT_TRUE(plates());

  Mgr().Hide();
  ASSERT_FALSE(HandWindowShown());
  Begin(Add<Phase::Seq_HideHUD>());
  Step(3);
  EXPECT_FALSE(hudWindow->IsVisible());
  EXPECT_FALSE(plates());
  EXPECT_TRUE(HandWindowShown());

  Mgr().Hide();
  mgr->CloseUI<GUIWndHeadup>(false);
  Step(3);
  Begin(Add<Phase::Seq_ShowHUD>());
  Step(3);
  EXPECT_TRUE(hudWindow->IsVisible());
  EXPECT_TRUE(mgr->IsVisible<GUIWndHeadup>());
  EXPECT_TRUE(HandWindowShown());
}

}  // namespace
