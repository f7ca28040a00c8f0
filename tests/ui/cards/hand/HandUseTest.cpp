// Playing a card end to end (the Used state): the combo and HP/MP booking,
// CARD_USE at the end of the flight, the server's answer, and a refused use
// returning a new card object.

#include <functional>
#include <optional>
#include <vector>

#include "combat/battle/GBattleControl.h"
#include "core/GUtil_Prefs.h"
#include "handlers/BattleHandHandlers.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/CardMessages.h"
#include "support/InstantModes.h"
#include "ui/cards/hand/HandTest.h"
#include "ui/cards/hand/states/GCardStateUsed.h"

namespace handtest {
namespace {

class HandUseTest : public HandTest {
 protected:
  // Plays the card through the Used state and answers as the server would.
  void Play(uint32_t id, bool succeed = true) {
    GUICard* card = MakeCard(id);
    Hands().AddCard(card);
    Mgr().ChangeHands();
    Hands().OnUseCard(card);
    Run(0.8f);
    NDCardUse answer;
    answer.CardId = id;
    answer.IsSucc = succeed;
    Mgr().RecvState(answer);
  }
  // A battle field with battle control: whether a card's spell began its guide.
  GBattleControl* EnterBattle() {
    EXPECT_TRUE(testsupport::EnterInstantCombatField(eModeType::BattleField));
    engine::GameObject::Create("BattleControl")->AddComponent<GBattleControl>();
    GBattleControl* control = GBattleControl::Get();
    control->End();  // idle
    return control;
  }
};

TEST_F(HandUseTest, ATapPlaysTheCardWhichIsSentAtTheEndOfItsFlightAndRefusedComesBackAsANewCard) {
  OpenHand();
  GBattleControl* control = EnterBattle();
  std::vector<GUICard*> hand = Deal({3001, 3003});
  const int32_t refBefore = hand[0]->RefID;
  engine::Ref<GUICard> played(hand[0]);
  hand[0]->OnCardPress();
  hand[0]->OnCardRelease();
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
  EXPECT_EQ(Mgr().CurrentMP, 7);
  Run(0.25f);  // the flight begins after 0.2 s and leaves the hand
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3003}));
  EXPECT_TRUE(Sent(OperationCode::CARD_USE).empty());
  EXPECT_NEAR(TimeUntil([&] { return !Sent(OperationCode::CARD_USE).empty(); }), 0.4f, 0.11f);
  EXPECT_EQ(Sent(OperationCode::CARD_USE).front().find("\"CardId\":3001") != std::string::npos, true);
  Run(0.4f);
  EXPECT_FALSE(played);  // faded and destroyed 0.31 s after it was sent

  NDCardUse refused;
  refused.CardId = 3001;
  Mgr().RecvState(refused);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3003, 3001}));
  EXPECT_GT(Hands().GetHands()[1]->RefID, refBefore);
  EXPECT_FALSE(control->IsStart());
  EXPECT_EQ(Mgr().CurrentMP, 7);  // the booking is not undone
}

// A refused use (a return code and no record: the stage's fight has not
// begun) brings the card sent back into the hand, which plays on; a code below
// zero is a refusal too.
TEST_F(HandUseTest, ARefusedUseBringsTheCardSentBackAndTheHandPlaysOn) {
  OpenHand();
  EnterBattle();
  std::vector<GUICard*> hand = Deal({3001, 3003});
  hand[0]->OnCardPress();
  hand[0]->OnCardRelease();
  ASSERT_GE(TimeUntil([&] { return !Sent(OperationCode::CARD_USE).empty(); }), 0.0f);
  Run(0.4f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3003}));
  Handler_CardUse handler;
  EXPECT_TRUE(handler.HandlePacket(
      nullptr, KavraResponse(OperationCode::CARD_USE, "", static_cast<int32_t>(ErrorCode::WrongRequest))));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "CARD_USE refused: WrongRequest"));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_FALSE(Mgr().IsDisableCards());
  ASSERT_EQ(HandIds(), (std::vector<uint32_t>{3003, 3001}));
  GUICard* back = Hands().GetHands()[1].Get();
  back->OnCardPress();
  back->OnCardRelease();
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
  EXPECT_GE(TimeUntil([&] { return Sent(OperationCode::CARD_USE).size() == 2; }), 0.0f);
  EXPECT_NE(Sent(OperationCode::CARD_USE).back().find("\"CardId\":3001"), std::string::npos);
  Run(0.4f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3003}));
  EXPECT_TRUE(handler.HandlePacket(nullptr, KavraResponse(OperationCode::CARD_USE, "", -7)));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3003, 3001}));
}

// A refusal answers the one card sent. Once that card is back, once the
// server took a card's use, or once a refusal came while the hand had left the
// card's use (a card the server made flew in meanwhile), a further refusal
// (here while the next card is in flight, not sent yet) brings back neither
// the card refused nor the card played.
TEST_F(HandUseTest, AFurtherRefusalBringsBackNeitherTheRefusedCardNorTheCardPlayed) {
  OpenHand();
  EnterBattle();
  Handler_CardUse handler;
  const auto refuse = [&] {
    return handler.HandlePacket(
        nullptr, KavraResponse(OperationCode::CARD_USE, "", static_cast<int32_t>(ErrorCode::WrongRequest)));
  };
  struct Case {
    const char* name;
    std::function<void()> answer;                // to the first card, once it is sent
    std::optional<std::vector<uint32_t>> rest;  // the hand after it, when it is checked
  };
  const Case cases[] = {
      {"after a refusal", [&] { EXPECT_TRUE(refuse()); }, std::vector<uint32_t>{3003, 3004}},
      // 3004 has no spell: a use taken leaves battle control idle.
      {"after a use taken",
       [&] {
         EXPECT_TRUE(handler.HandlePacket(
             nullptr, KavraResponse(OperationCode::CARD_USE, R"({"CardId": 3004, "IsSucc": true})", 0)));
       },
       std::vector<uint32_t>{3003}},
      {"after a refusal once the hand was at rest again",
       [&] {
         NDCardAddToHands created;
         created.Cards = {3001};
         created.IsCreated = true;
         Mgr().RecvCardAddHands(created);
         ASSERT_EQ(Mgr().GetStateType(), eCardState::QuickReturn);
         ASSERT_GE(TimeUntil([&] { return Mgr().GetStateType() == eCardState::Hands; }), 0.0f);
         EXPECT_TRUE(refuse());
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mgr().DestroyHandsCard();
    requests.clear();
    std::vector<GUICard*> hand = Deal({3004, 3003});
    hand[0]->OnCardPress();
    hand[0]->OnCardRelease();
    ASSERT_GE(TimeUntil([&] { return Sent(OperationCode::CARD_USE).size() == 1; }), 0.0f);
    Run(0.4f);
    c.answer();
    ASSERT_EQ(Mgr().GetStateType(), eCardState::Hands);
    const std::vector<uint32_t> rest = HandIds();
    if (c.rest) {
      ASSERT_EQ(rest, *c.rest);
    }
    ASSERT_FALSE(rest.empty());
    ASSERT_EQ(rest.front(), 3003u);

    GUICard* next = Hands().GetHands()[0].Get();
    next->OnCardPress();
    next->OnCardRelease();
    ASSERT_EQ(Mgr().GetStateType(), eCardState::Used);
    Run(0.25f);  // left the hand, not sent yet
    ASSERT_EQ(Sent(OperationCode::CARD_USE).size(), 1u);
    EXPECT_TRUE(refuse());
    EXPECT_EQ(HandIds(), std::vector<uint32_t>(rest.begin() + 1, rest.end()));
    // The card in flight is still sent, and its own refusal brings it back.
    ASSERT_GE(TimeUntil([&] { return Sent(OperationCode::CARD_USE).size() == 2; }), 0.0f);
    Run(0.4f);
    EXPECT_EQ(HandIds(), std::vector<uint32_t>(rest.begin() + 1, rest.end()));
    EXPECT_TRUE(refuse());
    std::vector<uint32_t> back(rest.begin() + 1, rest.end());
    back.push_back(3003);
    EXPECT_EQ(HandIds(), back);
  }
}

TEST_F(HandUseTest, AnAcceptedUseHandsTheSpellToBattleControlAndAnUnknownCardIsIgnored) {
  OpenHand();
  GBattleControl* control = EnterBattle();
  Play(3001);
  EXPECT_EQ(control->m_ActiveGuide, &control->m_Ground);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  control->End();
  Play(3004);  // no spell row: back to rest without battle control
  EXPECT_FALSE(control->IsStart());
  Mgr().Change(eCardState::Used, Mgr().GetCardUsed(), CardStateArg(MakeCard(3001)));
  Run(1.0f);
  NDCardUse unknown;
  unknown.CardId = 999;
  Mgr().RecvState(unknown);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
}

TEST_F(HandUseTest, TheComboGrowsWithTheSameSchoolUpToTenAndASecondSchoolResetsIt) {
  OpenHand();
  Play(3001);
  EXPECT_EQ(Mgr().UseComboCount, 0);
  EXPECT_EQ(Mgr().UseComplateSchoolID, 2);
  Play(3001);
  EXPECT_EQ(Mgr().UseComboCount, 1);
  EXPECT_EQ(ComboShown(), "1");
  Mgr().CurrentMP = 1000;
  for (int i = 0; i < 11; ++i) Play(3001);
  EXPECT_EQ(Mgr().UseComboCount, 10);
  EXPECT_EQ(ComboShown(), "10");
  Play(3003);
  EXPECT_EQ(Mgr().UseComboCount, 0);
  EXPECT_EQ(Mgr().UseComplateSchoolID, 3);
}

TEST_F(HandUseTest, TheBookedMpStopsAtZeroAndTooLittleMpReturnsToTheHand) {
  OpenHand();
  NDCardMpMod mod;
  mod.Modifiers = {MpModifier{MpModifierType::All, 0, -2, 1}};
  Mgr().RecvMpMod(mod);
  Mgr().CurrentMP = 3;
  GUICard* card = Deal({3002})[0];  // table cost 5, modified 3
  EXPECT_EQ(card->UseMp, 3);
  Hands().OnUseCard(card);
  EXPECT_EQ(Mgr().CurrentMP, 0);

  GUICard* dear = Deal({3002})[0];
  Mgr().CurrentMP = 1;
  dear->UpdateVaildCard(1, 0);
  Mgr().Change(eCardState::Used, Mgr().GetCardUsed(), CardStateArg(dear));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(Mgr().CurrentMP, 1);
}

TEST_F(HandUseTest, TheTutorialsFirstUseEventsGoOutOnlyWhileTheTutorialWatchesTheHand) {
  OpenHand();
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::TutorialField));
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    int calls = 0;
    if (watched) Hands().CallBackFunc += [&](const std::string& e, const ObjectArray&) { calls += e == "OnUseCard"; };
    GUICard* guard = Deal({14001})[0];  // the defence card of the lesson
    Hands().OnUseCard(guard);
    EXPECT_EQ(calls, watched ? 1 : 0);
    EXPECT_EQ(GUtil_Prefs::GetInt("Punnel_UseCard", 0), watched ? 1 : 0);
    EXPECT_EQ(GUtil_Prefs::GetInt("Punnel_DefenseUseCard", 0), watched ? 1 : 0);
    Run(1.0f);
  }
}

}  // namespace
}  // namespace handtest
