// The battle hand's window as the game reaches it: each operation of the
// interface lands on the hand manager's own, with its arguments in place.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/hand/GHandWindows.h"
#include "ui/cards/hand/GUI3DCardWindow.h"
#include "ui/cards/hand/HandTest.h"
#include "engine/GameObject.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/StageMessages.h"

namespace {

using Active = GUICardActiveHandsFlag::eCardActiveHands;
using Disable = GUICardAutoFlag::eDisableCards;

class HandWindowsTest : public handtest::HandTest {
 protected:
  void SetUp() override {
    HandTest::SetUp();
    OpenHand();
  }
  static GHandWindows& Windows() { return GHandWindows::Get(); }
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

}  // namespace
