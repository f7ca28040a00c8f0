// The hand layout and its touches, the card widget's cost, block and combo
// rules, and the manager's flag sets.

#include "core/GStateChanger.h"
#include "ui/cards/hand/GUICardPreview.h"
#include "ui/cards/hand/GUICardTitle.h"
#include "ui/cards/hand/HandTest.h"
#include "ui/framework/GUIWidgetGrayScale.h"

#include <cmath>

namespace handtest {
namespace {

class GUICardHandsTest : public HandTest {
 protected:
  std::vector<float> Xs() {
    std::vector<float> out;
    for (const auto& c : Hands().GetHands()) out.push_back(c->TargetPosition().x);
    return out;
  }
};

TEST_F(GUICardHandsTest, TheRowIsCentredAndFromEightCardsKeepsTheWidthOfSeven) {
  OpenHand();
  struct Case {
    int n;
    float first, spacing;
  };
  const float h = 100.0f;
  for (const Case& c : {Case{3, -h, h}, Case{4, -1.5f * h, h}, Case{7, -3 * h, h}, Case{8, -3 * h, 6 * h / 7},
                        Case{10, -3 * h, 6 * h / 9}}) {
    SCOPED_TRACE(c.n);
    Mgr().DestroyHandsCard();
    Deal(std::vector<uint32_t>(static_cast<size_t>(c.n), 3004));
    const std::vector<float> xs = Xs();
    ASSERT_EQ(xs.size(), static_cast<size_t>(c.n));
    for (int i = 0; i < c.n; ++i) EXPECT_NEAR(xs[static_cast<size_t>(i)], c.first + i * c.spacing, 1e-3) << i;
    EXPECT_NEAR(xs.back() - xs.front(), c.n > 7 ? 6 * h : (c.n - 1) * h, 1e-3);
  }
}

TEST_F(GUICardHandsTest, ThePosesFollowTheSituationTheSelectionAndTheCost) {
  OpenHand();
  Mgr().CurrentMP = 3;
  std::vector<GUICard*> hand = Deal({3001, 3002, 3004});  // 3002 costs 5: unaffordable
  GUICard& cheap = *hand[0];
  GUICard& dear = *hand[1];
  auto tilt = [](const GUICard& c) { return c.TargetAngles().x; };
  EXPECT_FLOAT_EQ(cheap.TargetPosition().y, -250.0f);
  EXPECT_NEAR(tilt(cheap), 45.0f, 0.01);
  EXPECT_FLOAT_EQ(dear.TargetPosition().y, -300.0f);
  EXPECT_TRUE(dear.IsGray());

  cheap.OnCardPress();  // pressed: only it turns to 60 degrees
  EXPECT_NEAR(tilt(cheap), 60.0f, 0.01);
  EXPECT_NEAR(tilt(*hand[2]), 45.0f, 0.01);
  cheap.OnCardRelease();  // a tap plays it
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
  Mgr().ChangeHands();

  // A blocked but affordable card is lowered while nothing is selected, and back in the row while one is.
  NDCardBlock block;
  block.Blocks = {CardBlockModifier{CardBlockType::School, 4, 1}};
  Mgr().RecvCardBlockMod(block);
  EXPECT_FLOAT_EQ(hand[2]->TargetPosition().y, -250.0f);  // no layout yet
  Hands().OnCardSorting();
  EXPECT_FLOAT_EQ(hand[2]->TargetPosition().y, -300.0f);
  EXPECT_TRUE(hand[2]->m_Lock->activeSelf());
  Mgr().SelectCard.Reset(hand[2]);
  Hands().OnCardSorting();
  EXPECT_FLOAT_EQ(hand[2]->TargetPosition().y, -250.0f);
  Mgr().SelectCard.Reset();

  Mgr().OnVisible(false);
  for (const auto& c : Hands().GetHands()) {
    EXPECT_FLOAT_EQ(c->TargetPosition().y, -500.0f);
    EXPECT_TRUE(c->IsGray());
  }
  Mgr().OnVisible(true);
  EXPECT_FLOAT_EQ(hand[2]->TargetPosition().y, -300.0f);
}

TEST_F(GUICardHandsTest, AnHpChangeLeavesCardsWhoseStateStayedOnTheirWayAndAnMpChangeMovesThoseItTurns) {
  OpenHand();
  Mgr().CurrentMP = 10;
  std::vector<GUICard*> hand = Deal({3001, 3002});  // cost 3 and 5
  GUICard& cheap = *hand[0];
  GUICard& dear = *hand[1];
  // The time the card's grey switch was last set, or -1 without one.
  auto greySet = [](GUICard& c) {
    engine::GameObject* holder = GStateChanger::FindHolder(c.gameObject(), c.gameObject());
    const auto* grey = holder ? holder->GetComponent<GUIWidgetGrayScale>() : nullptr;
    return grey ? grey->RegistTime : -1.0f;
  };
  Run(0.2f);  // the layout's moves (0.5 s) are under way
  const engine::Vector3 target = cheap.TargetPosition();
  Hands().OnChangeHp(90);
  Run(0.35f);  // the moves end when they would have without the HP change
  EXPECT_LT((cheap.transform()->position() - target).magnitude(), 1e-3f);
  EXPECT_FALSE(cheap.IsGray());

  Hands().OnChangeMp(4);  // the dear card cannot be played now: lowered and grey
  const float greyAt = greySet(dear);
  EXPECT_TRUE(dear.IsGray());
  EXPECT_FLOAT_EQ(dear.TargetPosition().y, -300.0f);
  EXPECT_GE(greyAt, 0.0f);
  Run(0.2f);
  Hands().OnChangeHp(80);  // nothing changes for either card: no new move, no new grey switch
  EXPECT_FLOAT_EQ(greySet(dear), greyAt);
  Run(0.35f);
  EXPECT_LT((dear.transform()->position() - dear.TargetPosition()).magnitude(), 1e-3f);
  // A card moved away by other means is laid out again.
  cheap.transform()->SetPosition(target + engine::Vector3(0, 40, 0));
  Hands().OnChangeHp(70);
  Run(0.6f);
  EXPECT_LT((cheap.transform()->position() - target).magnitude(), 1e-3f);
}

TEST_F(GUICardHandsTest, TouchesSelectDragAndPlayByTheHandsRules) {
  OpenHand();
  Mgr().CurrentMP = 3;
  std::vector<GUICard*> hand = Deal({3001, 3002});
  GUICard& cheap = *hand[0];
  GUICard& dear = *hand[1];

  dear.OnCardPress();  // too little MP: nothing selected, the release plays nothing
  EXPECT_FALSE(Mgr().SelectCard);
  dear.OnCardRelease();
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);

  cheap.OnCardPress();
  cheap.OnCardDragOver();
  EXPECT_TRUE(Mgr().IsDragCard);
  EXPECT_FLOAT_EQ(cheap.TargetPosition().y, -150.0f);  // upright at the long-tap height and scale
  EXPECT_FLOAT_EQ(cheap.TargetScale().x, 1.3f);
  EXPECT_TRUE(cheap.IsFadedOut());
  EXPECT_FALSE(Mgr().GetCardPreview()->m_bFadeOut);
  dear.OnCardPress();
  dear.OnCardDragOver();  // a second drag cannot start
  EXPECT_EQ(Mgr().SelectCard.Get(), &cheap);
  dear.OnCardRelease();
  // Released away from the hand area (no touch has landed yet: the origin): the card is played.
  cheap.OnCardRelease();
  EXPECT_FALSE(Mgr().IsDragCard);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);

  // Released over the hand area: back to the row, nothing played.
  Mgr().CurrentMP = 10;
  GUICard& other = *Deal({3001})[0];
  other.OnCardPress();
  other.OnCardDragOver();
  ASSERT_TRUE(Mgr().IsDragCard);
  Tap({400, -250});  // the finger's last point lies in the hand area
  other.OnCardRelease();
  EXPECT_FALSE(Mgr().IsDragCard);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_FLOAT_EQ(other.TargetPosition().y, -250.0f);

  // While the auto spell AI runs no drag starts.
  GAutoSpellAiMgr::Get()->AutoStart();
  other.OnCardPress();
  other.OnCardDragOver();
  EXPECT_FALSE(Mgr().IsDragCard);
  other.OnCardRelease();
}

// The hand area is 900 x 200 around the hand's centre (0, -250): a drag let go
// outside it, on any side, plays the card; inside it, to its edges, does not.
TEST_F(GUICardHandsTest, ADragPlaysItsCardWhereverItIsLetGoOutsideTheHandArea) {
  OpenHand();
  struct Case {
    const char* where;
    engine::Vector2 at;
    bool played;
  };
  const Case cases[] = {
      {"above, within its width", {0, -100}, true},
      {"below, within its width", {0, -400}, true},
      {"just above its top edge", {440, -149}, true},
      {"beside it", {500, -250}, true},
      {"inside", {0, -250}, false},
      {"on its top right corner", {450, -150}, false},
      {"on its bottom left corner", {-450, -350}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Mgr().CurrentMP = 10;
    GUICard& card = *Deal({3001})[0];
    card.OnCardPress();
    card.OnCardDragOver();
    ASSERT_TRUE(Mgr().IsDragCard);
    Tap(c.at);
    card.OnCardRelease();
    EXPECT_EQ(Mgr().GetStateType(), c.played ? eCardState::Used : eCardState::Hands);
    Mgr().ChangeHands();
    Mgr().DestroyHandsCard();
  }
}

TEST_F(GUICardHandsTest, TheCostFollowsTheModifiersAndTheBlocksTestTheTableCost) {
  OpenHand();
  GUICard& fire = *MakeCard(3001);  // cost 3, school 2, faction 1, attack
  struct Case {
    std::vector<MpModifier> mods;
    int32_t useMp;
  };
  const Case cases[] = {
      {{{MpModifierType::All, 0, -1, 0}, {MpModifierType::School, 2, -1, 0}, {MpModifierType::Target, 3002, -5, 0}},
       1},
      {{{MpModifierType::All, 0, -9, 0}}, 0},
      {{{MpModifierType::Usage, 1, 2, 0}}, 5},
      {{{MpModifierType::Faction, 2, 4, 0}, {MpModifierType::OneTime, 0, 1, 0}}, 4},
      {{}, 3},
  };
  for (const Case& c : cases) {
    fire.CalcMp(c.mods);
    EXPECT_EQ(fire.UseMp, c.useMp);
  }
  fire.UpdateVaildCard(3, 0);
  EXPECT_EQ(fire.GetConsume(), GUICard::ConsumeType::None);
  fire.UpdateVaildCard(2, 0);
  EXPECT_EQ(fire.GetConsume(), GUICard::ConsumeType::Mp);

  struct Block {
    CardBlockType type;
    int32_t value;
    bool blocked;
  };
  fire.CalcMp({{MpModifierType::All, 0, -2, 0}});  // the blocks read the table cost, not this
  for (const Block& b : {Block{CardBlockType::OverMp, 3, true}, Block{CardBlockType::UnderMp, 3, true},
                         Block{CardBlockType::OverMp, 4, false}, Block{CardBlockType::Usage, 1, true},
                         Block{CardBlockType::Faction, 2, false}}) {
    EXPECT_EQ(fire.IsBlock({CardBlockModifier{b.type, b.value, 0}}), b.blocked);
  }
  EXPECT_FALSE(fire.IsBlock({}));
  EXPECT_FALSE(fire.m_Lock->activeSelf());
}

TEST_F(GUICardHandsTest, AMovementStartedWhileAnotherRunsDropsTheFirstOnesCallback) {
  OpenHand();
  GUICard& card = *MakeCard(3001);
  int first = 0, second = 0;
  card.MovePosition({100, 0, 0}, {}, {1, 1, 1}, 0.5f, 0, [&](GUICard*) { ++first; });
  card.MovePosition({200, 0, 0}, {}, {1, 1, 1}, 0.2f, 0, [&](GUICard*) { ++second; });
  Run(0.6f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(card.transform()->position().x, 200.0f, 1e-3);
  card.MovePosition({0, 0, 0}, {}, {1, 1, 1}, 0.5f, 0, [&](GUICard*) { ++first; });
  card.KillTween(true);  // brought to its end: the callback runs
  EXPECT_EQ(first, 1);
}

TEST_F(GUICardHandsTest, ACardsMovementsStopNoOtherTweenWhateverItsReferenceNumber) {
  OpenHand();
  // The pile's title turns on a tween of its own id; a card whose reference
  // number happens to equal that id moves, then stops its movement.
  auto* title = engine::GameObject::Create("Title")->AddComponent<GUICardTitle>();
  GUICard& card = *MakeCard(3001);
  card.RefID = title->GetInstanceID();
  title->Rotate();
  card.MovePosition({100, 0, 0}, {}, {1, 1, 1}, 0.2f, 0, nullptr);
  card.KillTween(false);
  Run(0.6f);
  EXPECT_NEAR(std::remainder(title->transform()->localEulerAngles().x, 360.0f), -31.8f, 1e-2);
  // And the title's stop leaves the card's movement running.
  card.MovePosition({100, 0, 0}, {}, {1, 1, 1}, 0.2f, 0, nullptr);
  title->KillTween(false);
  Run(0.3f);
  EXPECT_NEAR(card.transform()->position().x, 100.0f, 1e-3);
}

TEST_F(GUICardHandsTest, TheHandSetLowersTheHandUntilEveryReasonHasGone) {
  OpenHand();
  Deal({3004});
  EXPECT_FALSE(Mgr().IsDisableCards());
  Mgr().OnDead();
  EXPECT_TRUE(Mgr().bHandsOut);
  EXPECT_TRUE(Mgr().IsDisableCards());
  Mgr().OnCutSceneStart();
  Mgr().OnSpawn();
  EXPECT_TRUE(Mgr().bHandsOut);  // the cut scene still holds it
  Mgr().OnCutSceneEnd();
  EXPECT_FALSE(Mgr().bHandsOut);
  EXPECT_FALSE(Mgr().IsDisableCards());

  Mgr().OnCastingStart();
  Mgr().OnCastingStart();
  Mgr().OnCastingEnd();
  EXPECT_FALSE(Mgr().bHandsOut);
  EXPECT_FALSE(Mgr().IsDisableCards());
  Mgr().OnPhaseEnd();
  EXPECT_TRUE(Mgr().IsDisableCards());
  Mgr().OnPhaseStart();
  EXPECT_TRUE(Mgr().AutoFlag().IsFlag());

  // A battle that ended mid-cast leaves no reason behind for the next one.
  Mgr().OnCastingStart();
  Mgr().Destroy();
  EXPECT_EQ(Mgr().AutoFlag().Bits(), 0);
  OpenHand();
  Deal({3004});
  EXPECT_FALSE(Mgr().IsDisableCards());
}

TEST_F(GUICardHandsTest, InitTakesTheShuffleCountsOfTheAvatarsLevelAndRestartsTheReferenceIds) {
  OpenHand();
  EXPECT_EQ(Mgr().HandsShuffleCount, 3);
  EXPECT_EQ(Mgr().HandsShuffleMaxCount, 3);
  EXPECT_EQ(Mgr().CardRefIndex, 1);
  EXPECT_EQ(MakeCard(3001)->RefID, 1);
  EXPECT_EQ(MakeCard(3001)->RefID, 2);
  me.data.Level = 9;  // no row of the level
  Mgr().Init();
  EXPECT_EQ(Mgr().HandsShuffleCount, 0);
  EXPECT_EQ(Mgr().CardRefIndex, 1);
}

}  // namespace
}  // namespace handtest
