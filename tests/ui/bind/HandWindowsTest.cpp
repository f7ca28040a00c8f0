// The battle hand's window as the game reaches it: each operation of the
// interface lands on the hand manager's own, with its arguments in place.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/hand/GHandWindows.h"
#include "ui/cards/hand/GUI3DCardWindow.h"
#include "ui/cards/hand/HandTest.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIWindowBase.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace {

using Active = GUICardActiveHandsFlag::eCardActiveHands;
using Disable = GUICardAutoFlag::eDisableCards;

// A heal card (condition 1) beside the hand's own: 3101, MP 2.
constexpr const char* kHealCard = R"SQL(
  INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardLevel", "UsageType", "CardFaction",
    "CardSchool", "ConsumeHP", "ConsumeMP", "SpellID", "CardCondition") VALUES
    (3101, 'Heal', 3101, 1, 1, 1, 3, 1, 4, 0, 2, 0, 1);
)SQL";

class HandWindowsTest : public handtest::HandTest {
 protected:
  std::string ExtraSql() const override { return kHealCard; }
  void SetUp() override {
    HandTest::SetUp();
    OpenHand();
  }
  static GHandWindows& Windows() { return GHandWindows::Get(); }
  static int32_t Id(const GUICard* card) { return card->GetInstanceID(); }
};

constexpr int32_t Bit(Active a) { return static_cast<int32_t>(a); }
constexpr int32_t Bit(Disable d) { return static_cast<int32_t>(d); }

// The events that keep a card from being played: each sets its own reasons
// and its counterpart clears them.
TEST_F(HandWindowsTest, EventsSetAndClearTheirReasons) {
  struct Case {
    const char* name;
    std::function<void(GHandWindows&)> set, clear;
    int32_t active, disable;
  };
  const std::vector<Case> cases = {
      {"dead/spawn", &GHandWindows::OnDead, &GHandWindows::OnSpawn, Bit(Active::Dead), Bit(Disable::Dead)},
      {"dead/revive", &GHandWindows::OnDead, &GHandWindows::OnRevive, Bit(Active::Dead), Bit(Disable::Dead)},
      {"reaction", [](GHandWindows& w) { w.OnUpdateRaction(false); },
       [](GHandWindows& w) { w.OnUpdateRaction(true); }, Bit(Active::Reaction), Bit(Disable::Reaction)},
      {"signal", &GHandWindows::OnSignalHandDown, &GHandWindows::OnSignalHandUp, Bit(Active::Signal),
       Bit(Disable::Signal)},
      {"casting", &GHandWindows::OnCastingStart, &GHandWindows::OnCastingEnd, Bit(Active::Casting),
       Bit(Disable::Casting)},
      {"phase", &GHandWindows::OnPhaseEnd, &GHandWindows::OnPhaseStart, 0, Bit(Disable::Phase)},
      {"cut scene", &GHandWindows::OnCutSceneStart, &GHandWindows::OnCutSceneEnd, Bit(Active::CutScene),
       Bit(Disable::CutScene)},
      {"boss reset", &GHandWindows::OnBossResetPosStart, &GHandWindows::OnBossResetPosEnd,
       Bit(Active::BossResetPos), 0},
      {"dialog", &GHandWindows::OnDialogStart, &GHandWindows::OnDialogEnd, Bit(Active::Dialog), 0},
      {"player reset", &GHandWindows::OnPlayerResetPosStart, &GHandWindows::OnPlayerResetPosEnd,
       Bit(Active::PlayerResetPos), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(Windows());
    EXPECT_EQ(Mgr().ActiveHandsFlag().Bits(), c.active);
    EXPECT_EQ(Mgr().AutoFlag().Bits(), c.disable);
    c.clear(Windows());
    EXPECT_EQ(Mgr().ActiveHandsFlag().Bits(), 0);
    EXPECT_EQ(Mgr().AutoFlag().Bits(), 0);
  }
}

TEST_F(HandWindowsTest, ValuesReachTheirOwnFields) {
  Windows().OnChangeHp(71);
  Windows().OnChangeMp(4);
  EXPECT_EQ(Mgr().CurrentHP, 71);
  EXPECT_EQ(Mgr().CurrentMP, 4);

  Windows().SetHandsShuffleCount(1, 3);
  EXPECT_EQ(Mgr().HandsShuffleCount, 1);
  EXPECT_EQ(Mgr().HandsShuffleMaxCount, 3);

  NDGameCardList list;
  list.CardCount = 12;
  list.Cards = {3001, 3002};
  list.NextCardId = 3003;
  Windows().RecvGameCardList(list);
  EXPECT_EQ(Mgr().MaxCardCount, 12);
  EXPECT_EQ(Mgr().StartPulloutCards, (std::vector<uint32_t>{3001, 3002}));
  EXPECT_EQ(Mgr().NextCardID, 3003u);

  NDCardBlock block;
  block.Blocks.resize(2);
  Windows().RecvCardBlockMod(block);
  EXPECT_EQ(Mgr().BlockModifiers.size(), 2u);

  NDCardMpMod mp;
  mp.Modifiers.resize(1);
  Windows().RecvMpMod(mp);
  EXPECT_EQ(Mgr().MpModifiers.size(), 1u);

  NDCardAddToHands add;
  add.NextCard = 3004;
  Windows().RecvCardAddHands(add);
  EXPECT_EQ(Mgr().NextCardID, 3004u);

  Mgr().UseRequestCardID = 3001;
  Windows().RecvCardUseRefused();
  EXPECT_EQ(Mgr().UseRequestCardID, 0u);

  // Init starts the battle's counts afresh.
  Windows().Init();
  EXPECT_TRUE(Mgr().MpModifiers.empty());
  EXPECT_TRUE(Mgr().BlockModifiers.empty());
}

TEST_F(HandWindowsTest, ThePileAndTheHandAreClearedApart) {
  FillPile(2);
  Deal({3001, 3002});
  Windows().DestroyHandsCard();
  EXPECT_TRUE(HandIds().empty());
  EXPECT_EQ(Mgr().CardDeckCount(), 2);
  Windows().DestroyDeckCard();
  EXPECT_EQ(Mgr().CardDeckCount(), 0);
}

TEST_F(HandWindowsTest, TheHandSlidesOutAndIn) {
  Deal({3001, 3003});
  Windows().OnSignalOut();
  EXPECT_TRUE(Mgr().bHandsOut);
  Windows().OnSignalIn();
  EXPECT_FALSE(Mgr().bHandsOut);
}

// The battle's shuffle begins from the card list: a list of no cards deals
// from an empty pile.
TEST_F(HandWindowsTest, TheShuffleBeginsFromTheCardList) {
  EXPECT_FALSE(Mgr().IsCardDeckEmpty());
  Windows().OnShuffleBegin();
  EXPECT_TRUE(Mgr().IsCardDeckEmpty());
}

TEST_F(HandWindowsTest, TheWindowShowsHidesAndCloses) {
  engine::GameObject* host = Host().gameObject();
  Windows().Hide();
  EXPECT_FALSE(host->activeSelf());
  Windows().Show();
  EXPECT_TRUE(host->activeSelf());

  Windows().OnVisible(false);
  EXPECT_EQ(Mgr().GetWindow()->WindowAlpha(), 0.0f);
  Windows().OnVisible(true);
  EXPECT_EQ(Mgr().GetWindow()->WindowAlpha(), 1.0f);

  Windows().SetTouchEnable(false);
  EXPECT_FALSE(Mgr().GetTouchEnable());
  Windows().SetTouchEnable(true);
  EXPECT_TRUE(Mgr().GetTouchEnable());

  Windows().Destroy();
  EXPECT_EQ(Mgr().GetHost(), nullptr);
  Windows().Create();
  EXPECT_NE(Mgr().GetHost(), nullptr);
}

// The hand's cards as the game reads them: in hand order, each with its
// object's id, its row's own cost (not the modified one) and condition, and
// whether the hand would let it be played now.
TEST_F(HandWindowsTest, TheHandsCardsReadInOrderWithTheirRowsAndWhetherTheyMayBePlayed) {
  MpModifier cheaper;
  cheaper.Condition = MpModifierType::All;
  cheaper.ModMp = -1;
  Mgr().MpModifiers = {cheaper};
  const std::vector<GUICard*> cards = Deal({3001, 3101, 3004});
  Windows().OnChangeMp(1);  // 3001 now costs 2: not affordable; the others are
  struct Expected {
    uint32_t cardId;
    int32_t consumeMp, condition;
    bool autoValid;
  };
  const Expected expected[] = {{3001, 3, 0, false}, {3101, 2, 1, true}, {3004, 0, 0, true}};
  std::optional<std::vector<HandCard>> read = Windows().HandCards();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const HandCard& card = (*read)[i];
    EXPECT_EQ(card.slot, static_cast<int32_t>(i));
    EXPECT_EQ(card.objectId, Id(cards[i]));
    EXPECT_EQ(card.cardId, expected[i].cardId);
    EXPECT_TRUE(card.hasRow);
    EXPECT_EQ(card.consumeMp, expected[i].consumeMp);
    EXPECT_EQ(card.condition, expected[i].condition);
    EXPECT_EQ(card.autoValid, expected[i].autoValid);
  }
  // A card object gone while the hand still lists it reads as gone.
  engine::Object::DestroyImmediate(cards[1]->gameObject());
  read = Windows().HandCards();
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  EXPECT_EQ((*read)[1].objectId, 0);
  EXPECT_EQ((*read)[1].slot, 1);
  EXPECT_FALSE((*read)[1].hasRow);
  EXPECT_EQ((*read)[2].objectId, Id(cards[2]));
  // No hand: nothing to read.
  Windows().Destroy();
  EXPECT_FALSE(Windows().HandCards());
}

// What the automatic play waits for: the hand at rest with no reason holding
// the cards, and the MP the hand last heard.
TEST_F(HandWindowsTest, TheCardsAreDisabledUntilTheHandRestsWithNoReasonHoldingThem) {
  EXPECT_TRUE(Windows().IsDisableCards());  // the hand not at rest yet
  Deal({3001});
  EXPECT_FALSE(Windows().IsDisableCards());
  Windows().OnDead();
  EXPECT_TRUE(Windows().IsDisableCards());
  Windows().OnSpawn();
  EXPECT_FALSE(Windows().IsDisableCards());
  Windows().OnChangeMp(4);
  EXPECT_EQ(Windows().GetCurrentMP(), 4);
  Windows().Destroy();
  EXPECT_TRUE(Windows().IsDisableCards());
}

// A card is played by its object's id, as a release plays it: exactly that
// card leaves the hand; an id the hand does not hold plays nothing.
TEST_F(HandWindowsTest, UseCardPlaysExactlyTheNamedCard) {
  const std::vector<GUICard*> cards = Deal({3001, 3003});
  Windows().UseCard(0);
  Windows().UseCard(-1);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  Windows().UseCard(Id(cards[1]));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Used);
  Run(0.8f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3001}));
}

// The lessons hear the hand's two events, each listener until it is removed;
// with none left the hand has no watcher at all.
TEST_F(HandWindowsTest, HandListenersHearTheHandsEventsUntilRemoved) {
  const std::vector<GUICard*> cards = Deal({3001, 3003});
  std::vector<eHandEvent> first, second;
  const int32_t a = Windows().AddHandListener([&](eHandEvent e) { first.push_back(e); });
  const int32_t b = Windows().AddHandListener([&](eHandEvent e) { second.push_back(e); });
  EXPECT_NE(a, 0);
  EXPECT_NE(b, 0);
  EXPECT_NE(a, b);
  Windows().UseCard(Id(cards[0]));
  EXPECT_EQ(first, (std::vector<eHandEvent>{eHandEvent::UseCard}));
  Windows().RemoveHandListener(a);
  Hands().CallBackFunc.Invoke("ReadyPulloutComplate", {});
  Hands().CallBackFunc.Invoke("SomethingElse", {});
  EXPECT_EQ(first, (std::vector<eHandEvent>{eHandEvent::UseCard}));
  EXPECT_EQ(second, (std::vector<eHandEvent>{eHandEvent::UseCard, eHandEvent::ReadyPulloutComplete}));
  Windows().RemoveHandListener(b);
  Windows().RemoveHandListener(b);
  EXPECT_TRUE(Hands().CallBackFunc.empty());
  Windows().Destroy();
  EXPECT_EQ(Windows().AddHandListener([](eHandEvent) {}), 0);
}

// A scripted draw takes the pile's first card into the hand as the named card
// and sets the pile's next card.
TEST_F(HandWindowsTest, PulloutCardDrawsTheNamedCardFromThePile) {
  FillPile(3);
  Windows().PulloutCard(3002, 3003);
  EXPECT_EQ(Mgr().CardDeckCount(), 2);
  ASSERT_GE(TimeUntil([&] { return Hands().GetHands().size() == 1; }, 2.0f), 0.0f);
  EXPECT_EQ(HandIds(), (std::vector<uint32_t>{3002}));
  EXPECT_EQ(Mgr().NextCardID, 3003u);
}

TEST_F(HandWindowsTest, TheHandIsShownWhileVisibleAndNotSlidOut) {
  Deal({3001});
  struct Case {
    const char* what;
    std::function<void(GHandWindows&)> apply;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"at rest", [](GHandWindows&) {}, true},
      {"slid out", &GHandWindows::OnSignalOut, false},
      {"slid in", &GHandWindows::OnSignalIn, true},
      {"faded out", [](GHandWindows& w) { w.OnVisible(false); }, false},
      {"faded in", [](GHandWindows& w) { w.OnVisible(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply(Windows());
    EXPECT_EQ(Windows().IsHandShown(), c.shown);
  }
}

}  // namespace

namespace {

// The school's combo light comes off every card of the hand.
TEST_F(HandWindowsTest, TheSchoolsComboLightComesOffEveryCard) {
  const std::vector<GUICard*> cards = Deal({3001, 3003});
  for (GUICard* card : cards) {
    card->m_TacicsComboFX = GUIFxMgr::Get()->AddFx(card->gameObject(), engine::GameObject::Create("ComboLight"),
                                                   false, false, GUIWindowBase::eZLayer::eTop);
    ASSERT_TRUE(card->HasComboFx());
  }
  Windows().HideTacicsEffect();
  for (GUICard* card : cards) EXPECT_FALSE(card->HasComboFx());
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
}

}  // namespace

namespace {

// The school's combo light shows on the cards of the school just completed,
// and on no other card. (The light's template is a 3D interface resource,
// which the window templates the fixture installs do not include.)
TEST_F(HandWindowsTest, TheSchoolsComboLightShowsOnTheCardsOfTheCompletedSchool) {
  Put("UI3dRes/EF_Battle_SchoolCombo_02.prefab", R"({"root": {"name": "FireLight"}})");
  const std::vector<GUICard*> cards = Deal({3001, 3003, 3002});  // fire, water, fire
  Mgr().UseComplateSchoolID = 2;
  Windows().ShowTacicsEffect();
  EXPECT_TRUE(cards[0]->HasComboFx());
  EXPECT_FALSE(cards[1]->HasComboFx());
  EXPECT_TRUE(cards[2]->HasComboFx());
  EXPECT_EQ(cards[0]->CurrentComboFaction(), 2);
  EXPECT_EQ(GUIFxMgr::Get()->List().size(), 2u);
}

}  // namespace
