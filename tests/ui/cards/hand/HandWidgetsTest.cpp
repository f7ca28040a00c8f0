// The small widgets of the hand: the quick return of a created card, the
// hand-shuffle button's label and press, the name plate, and the hand
// shuffle's ways back to rest.

#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/hand/GUICardDeckBG.h"
#include "ui/cards/hand/GUICardHandsShuffle.h"
#include "ui/cards/hand/GUICardHandsShuffleButton.h"
#include "ui/cards/hand/GUICardName.h"
#include "ui/cards/hand/GUICardOutList.h"
#include "ui/cards/hand/HandTest.h"
#include "ui/widgets/GUIKavraFont.h"

namespace handtest {
namespace {

class HandWidgetsTest : public HandTest {
 protected:
  GUICardHandsShuffleButton& Button() { return *Mgr().GetCardDeck()->m_ShuffleButton; }
};

TEST_F(HandWidgetsTest, ACreatedCardFliesIntoTheHandAndAnUnusableRecordReturnsToRest) {
  OpenHand();
  Deal({3004});
  const int32_t next = Mgr().CardRefIndex;
  NDCardAddToHands created;
  created.Cards = {3001, 3002};  // only the first is used
  created.IsCreated = true;
  Mgr().RecvCardAddHands(created);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::QuickReturn);
  ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3004, 3001}));
  EXPECT_EQ(Hands().GetHands()[1]->RefID, next);

  created.Cards = {0};
  Mgr().RecvCardAddHands(created);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(Hands().GetHands().size(), 2u);
}

TEST_F(HandWidgetsTest, AHandShuffleWithoutAHandOrWithoutCardsEndsInTheHand) {
  struct Case {
    std::vector<uint32_t> hand;
    int pile;
    std::vector<uint32_t> drawn;
  };
  // An empty hand goes straight to the draw; a pile that runs out ends the shuffle.
  for (const Case& c : {Case{{}, 2, {3001, 3002}}, Case{{3001}, 0, {3002, 3003}}}) {
    SCOPED_TRACE(c.pile);
    OpenHand();
    FillPile(c.pile);
    Deal(c.hand);
    Mgr().Change(eCardState::HandsShuffle, Mgr().GetCardHandsSuffle());
    NDCardAddToHands add;
    add.Cards = c.drawn;
    Mgr().RecvCardAddHands(add);
    ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }, 3.0f), 0.0f);
    EXPECT_TRUE(Button().gameObject()->activeSelf());
    Mgr().Destroy();
    Run(0.1f);
  }
}

TEST_F(HandWidgetsTest, TheButtonAsksForAShuffleOrARecallOnlyWhenItCan) {
  OpenHand();
  struct Case {
    int pile;
    int shuffles;
    eCardState state;
    const char* sent;  // "" for nothing
  };
  const Case cases[] = {
      {3, 1, eCardState::Hands, "CARD_SHUFFLE"},
      {3, 0, eCardState::Hands, ""},
      {3, 1, eCardState::FullHand, ""},
      {0, 1, eCardState::Hands, ""},  // an empty pile and no recall item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shuffles);
    Mgr().DestroyDeckCard();
    FillPile(c.pile);
    Mgr().HandsShuffleCount = c.shuffles;
    Mgr().Change(c.state, nullptr);
    requests.clear();
    Button().OnShuffle();
    EXPECT_EQ(requests.empty() ? std::string() : requests.front(), c.sent);
  }
  // The start hand was larger than the pile: the button stays hidden for the battle.
  Mgr().MaxCardCount = 1;
  Mgr().StartPulloutCards = {3001, 3002};
  Mgr().OnShuffleBegin();
  Button().OnButtonIn();
  EXPECT_FALSE(Button().gameObject()->activeSelf());
  requests.clear();
  Button().OnShuffle();
  EXPECT_TRUE(requests.empty());
}

TEST_F(HandWidgetsTest, TheNamePlateShowsTheLevelFromTwoOnAndFadesOnce) {
  OpenHand();
  GUICard* card = MakeCard(3001);
  GUICardName& plate = *card->m_CardName;
  DBC_Card row = *DBC_Card::GetById(3001);
  row.CardLevel = 1;
  plate.SetCardName(&row);
  const std::string bare = plate.m_NameLabel->GetText();
  row.CardLevel = 3;
  plate.SetCardName(&row);
  EXPECT_EQ(plate.m_NameLabel->GetText(), bare + " +3");
  plate.OnNameFadeOut();  // hidden: nothing
  EXPECT_FALSE(plate.gameObject()->activeSelf());
  plate.OnNameFadeIn(&row);
  plate.OnNameFadeIn(&row);
  EXPECT_TRUE(plate.bFadeIn);
  plate.OnNameFadeOut();
  Run(1.0f);
  EXPECT_FALSE(plate.gameObject()->activeSelf());
}

TEST_F(HandWidgetsTest, ThePileBackgroundSlidesInOncePerBattle) {
  OpenHand();
  GUICardDeckBG& bg = *Mgr().GetCardDeck()->m_DeckBG;
  EXPECT_FALSE(bg.gameObject()->activeSelf());
  Mgr().GetCardDeck()->OnDeckIn();
  EXPECT_TRUE(bg.m_bDeckIn);
  Run(0.4f);
  bg.transform()->SetPosition({0, 0, 0});
  Mgr().GetCardDeck()->OnDeckIn();  // a second time: no slide
  Run(0.4f);
  EXPECT_FLOAT_EQ(bg.transform()->position().x, 0.0f);
  Mgr().GetCardDeck()->Init();
  EXPECT_FALSE(bg.m_bDeckIn);
}

}  // namespace
}  // namespace handtest
