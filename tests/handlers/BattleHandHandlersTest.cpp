// The battle-hand handlers through the dispatcher: each message reaches the
// battle card manager; a state-changing one moves the hand into its state
// before that state takes the record; without a card window only the block
// modifiers and the shuffle count are kept; a refused recall or shuffle is
// dropped.

#include <gmock/gmock.h>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardBaseList.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "engine/Resources.h"
#include "handlers/HandlerTest.h"
#include "presentation/PresentationComponentTypes.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/LocalAvatar.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/UIComponentTypes.h"
#include "world/avatar/GAvatar.h"

namespace {

using Op = OperationCode;
using handlertest::HandlerTest;

class BattleHandHandlersTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
                                    "masterdata/content_items.sql", "masterdata/content_units.sql",
                                    "masterdata/quest_spell_reward_store.sql"},
                                   R"SQL(
      INSERT INTO "Card" ("ID", "CardDevName", "GroupId", "Job", "CardRare", "CardLevel", "UsageType", "CardFaction",
        "CardSchool", "ConsumeHP", "ConsumeMP", "SpellID") VALUES
        (3001, 'Fire_1', 3001, 1, 1, 1, 1, 1, 2, 0, 3, 0), (3002, 'Fire_2', 3002, 1, 1, 1, 1, 1, 2, 0, 5, 0);
      INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "ShuffleMax") VALUES (70, 1, 7, 3);
    )SQL");
    Connect();
  }
  // The card window of a battle, with the local character's hand at rest.
  void OpenHand() {
    RegisterStartupComponentTypes();
    RegisterUIComponentTypes();
    RegisterPresentationComponentTypes();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    testsupport::InstallInterfaceTemplates();
    ASSERT_NE(GGameCameraManager::Get(), nullptr);
    me.data.Job = 1;
    me.data.Level = 7;
    ASSERT_TRUE(me.Make());
    GAvatar::Get()->SetPhaseStart(true);
    Mgr().Create();
    ASSERT_NE(Mgr().GetHost(), nullptr);
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Mgr().GetHost()->m_bInit; }));
    Mgr().Init();
    Mgr().CurrentMP = 10;
    Mgr().ChangeHands();
  }
  static GUICardMgr& Mgr() { return *GUICardMgr::Get(); }
  GUICard* MakeCard(uint32_t id) {
    GUICard* card = Mgr().NewCard(Mgr().GetCardBaseList()->gameObject());
    card->SetCardInfo(id, Mgr().MpModifiers);
    return card;
  }

  testsupport::LocalAvatar me;
};

TEST_F(BattleHandHandlersTest, WithoutACardWindowOnlyTheBlockModifiersAndTheShuffleCountAreKept) {
  struct Case {
    Op op;
    int32_t code;
    const char* body;
    bool result;
  };
  const Case cases[] = {
      {Op::CARD_ADD_TO_HANDS, 0, R"({"Cards": [3001], "NextCard": 3002})", true},
      {Op::CARD_USE, 0, R"({"CardId": 3001, "IsSucc": true})", true},
      {Op::CARD_USE_CONTROL, 0, "", true},
      {Op::CARD_FULL_HAND, 0, R"({"Cards": [3001], "IsExchange": true})", true},
      {Op::CARD_FULL_HAND, 0, "", true},
      {Op::CARD_CHASE_SHOW, 0, R"({"Cards": [3001]})", true},
      {Op::CARD_QUICK_RETURN, 0, "", true},
      {Op::CARD_IGNORE_MP, 0, R"({"IgnoreMp": 1})", true},
      {Op::CARD_RECALL, 0, R"({"CardCount": 2, "NextCardId": 3002})", true},
      {Op::CARD_MPMODIFIER, 0, R"({"Modifiers": [{}]})", true},
      {Op::CARD_BLOCKMODIFIER, 0, R"({"Blocks": [{}, {}]})", true},
      {Op::CARD_SHUFFLE, 0, R"({"ShuffleCount": 2})", true},
      // A refused recall or shuffle changes nothing.
      {Op::CARD_RECALL, 1, R"({"CardCount": 1, "NextCardId": 9})", false},
      {Op::CARD_SHUFFLE, 1, R"({"ShuffleCount": 5})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " " + c.body);
    EXPECT_EQ(Dispatch(c.op, c.code, c.body), c.result);
  }
  EXPECT_EQ(Mgr().GetHost(), nullptr);
  EXPECT_EQ(Mgr().BlockModifiers.size(), 2u);
  EXPECT_EQ(Mgr().HandsShuffleCount, 2);
  EXPECT_TRUE(Mgr().MpModifiers.empty());
  EXPECT_EQ(Mgr().NextCardID, 0u);
}

TEST_F(BattleHandHandlersTest, AFullHandEntersItsStateBeforeTheStateTakesTheCards) {
  OpenHand();
  for (uint32_t id : {3001u, 3002u}) Mgr().GetCardHands()->AddCard(MakeCard(id));
  Mgr().ChangeHands();
  ASSERT_EQ(Mgr().GetCardHands()->GetHands().size(), 2u);

  // No record: no state change, and the hand at rest keeps its cards.
  EXPECT_TRUE(Dispatch(Op::CARD_FULL_HAND, 0, ""));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(Mgr().GetCardHands()->GetHands().size(), 2u);

  // The exchange state took the record: it throws the whole hand out at once.
  EXPECT_TRUE(Dispatch(Op::CARD_FULL_HAND, 0, R"({"Cards": [3001, 3002], "IsExchange": true})"));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::FullHandsExchange);
  EXPECT_TRUE(Mgr().GetCardHands()->GetHands().empty());
  EXPECT_FALSE(Logged("ignores a record"));

  // The full-hand state took the record: it draws its first card from the pile at once.
  Mgr().ChangeHands();
  for (int i = 0; i < 2; ++i) Mgr().AddDeckCard(MakeCard(0));
  EXPECT_TRUE(Dispatch(Op::CARD_FULL_HAND, 0, R"({"Cards": [3001, 3002], "IsExchange": false})"));
  EXPECT_EQ(Mgr().GetStateType(), eCardState::FullHand);
  EXPECT_EQ(Mgr().CardDeckCount(), 1);
  EXPECT_FALSE(Logged("ignores a record"));
}

TEST_F(BattleHandHandlersTest, TheStateOfEachMessage) {
  OpenHand();
  struct Case {
    Op op;
    int32_t code;
    const char* body;
    bool autoSpell;
    eCardState state;
  };
  const Case cases[] = {
      {Op::CARD_CHASE_SHOW, 0, R"({"Cards": [3001, 3002]})", false, eCardState::Chase},
      {Op::CARD_CHASE_SHOW, 0, R"({"Cards": [3001, 3002]})", true, eCardState::AutoChase},
      {Op::CARD_IGNORE_MP, 0, R"({"IgnoreMp": 1})", false, eCardState::IgnoreMp},
      {Op::CARD_RECALL, 0, R"({"CardCount": 1, "NextCardId": 3002})", false, eCardState::RecallCard},
      {Op::CARD_SHUFFLE, 0, R"({"ShuffleCount": 2})", false, eCardState::HandsShuffle},
      // Refused: the hand stays at rest.
      {Op::CARD_RECALL, 3, R"({"CardCount": 1, "NextCardId": 3002})", false, eCardState::Hands},
      {Op::CARD_SHUFFLE, 3, R"({"ShuffleCount": 2})", false, eCardState::Hands},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.op) + " " + c.body);
    Mgr().ChangeHands();
    Mgr().HandsShuffleCount = 3;
    if (c.autoSpell)
      GAutoSpellAiMgr::Get()->AutoStart();
    else
      GAutoSpellAiMgr::Get()->AutoEnd();
    EXPECT_EQ(Dispatch(c.op, c.code, c.body), c.code == 0);
    EXPECT_EQ(Mgr().GetStateType(), c.state);
  }
  // The last accepted shuffle stored its count; the recall its next card.
  EXPECT_EQ(Mgr().NextCardID, 3002u);
  EXPECT_FALSE(Logged("ignores a record"));
}

TEST_F(BattleHandHandlersTest, ShuffleCountIsStoredBeforeTheHandEntersTheShuffle) {
  OpenHand();
  Mgr().HandsShuffleCount = 3;
  EXPECT_TRUE(Dispatch(Op::CARD_SHUFFLE, 0, R"({"ShuffleCount": 2})"));
  EXPECT_EQ(Mgr().HandsShuffleCount, 2);
  EXPECT_EQ(Mgr().GetStateType(), eCardState::HandsShuffle);
}

TEST_F(BattleHandHandlersTest, ModifiersAndDealtCardsReachTheOpenHand) {
  OpenHand();
  EXPECT_TRUE(Dispatch(Op::CARD_MPMODIFIER, 0, R"({"Modifiers": [{}, {}]})"));
  EXPECT_EQ(Mgr().MpModifiers.size(), 2u);
  EXPECT_TRUE(Dispatch(Op::CARD_ADD_TO_HANDS, 0, R"({"Cards": [3001], "NextCard": 3002})"));
  EXPECT_EQ(Mgr().NextCardID, 3002u);
  // A played card's answer goes to the state the hand is in.
  EXPECT_TRUE(Dispatch(Op::CARD_USE, 0, R"({"CardId": 3001, "IsSucc": false})"));
}

}  // namespace
