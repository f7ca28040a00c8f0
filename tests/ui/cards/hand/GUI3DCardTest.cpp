// The battle hand's host: its states and how it changes between them, and the
// routing of server records and touches to the current state.

#include <algorithm>
#include <variant>

#include "ui/cards/hand/GUICardOutList.h"
#include "ui/cards/hand/GUICardRecall.h"
#include "ui/cards/hand/HandTest.h"
#include "ui/cards/hand/states/GCardStateChase.h"

namespace handtest {
namespace {

// A state that writes what reaches it.
class Recorder : public GCardState {
 public:
  explicit Recorder(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
  void OnBegin(engine::Component*, const CardStateArg&) override { m_log.push_back(std::string(m_name) + " begin"); }
  void Update() override {}
  void OnEnd() override { m_log.push_back(std::string(m_name) + " end"); }
  void RecvState(const CardStateRecord& data) override {
    m_log.push_back(std::string(m_name) + (std::holds_alternative<NDCardAddToHands>(data) ? " add" : " record"));
  }
  void RecvSelectOne(uint32_t id) override { m_log.push_back(std::string(m_name) + " select " + std::to_string(id)); }
  void OnCardSelectStart(GUICard*) override { m_log.push_back(std::string(m_name) + " press"); }

 private:
  std::vector<std::string>& m_log;
  const char* m_name;
};

class GUI3DCardTest : public HandTest {};

TEST_F(GUI3DCardTest, BeforeInitThereIsNoStateAndAfterItTheNoneState) {
  GUI3DCard host;
  EXPECT_EQ(host.GetState(), nullptr);
  host.RecvState(NDCardUse{});  // nothing to reach: no effect
  OpenHand();
  EXPECT_NE(Host().GetState(), nullptr);
  EXPECT_EQ(Host().GetState(), Host().GetState(eCardState::None));
  EXPECT_EQ(Host().GetStateType(), eCardState::None);
  // The tutorial's three states (13 to 15) are registered with the others; Max is a count.
  for (int s = 0; s < 16; ++s) EXPECT_NE(Host().GetState(static_cast<eCardState>(s)), nullptr) << s;
  EXPECT_EQ(Host().GetState(eCardState::Max), nullptr);
  EXPECT_EQ(Host().GetState(static_cast<eCardState>(17)), nullptr);
  // A second Init enters None from no state: the old type becomes the previous one.
  Mgr().ChangeHands();
  ASSERT_EQ(Host().GetStateType(), eCardState::Hands);
  Host().Init();
  EXPECT_EQ(Host().GetStateType(), eCardState::None);
  EXPECT_EQ(Host().GetPreviousStateType(), eCardState::Hands);
  EXPECT_EQ(Host().GetPreviousState(), nullptr);
  EXPECT_EQ(Host().GetState(), Host().GetState(eCardState::None));
}

TEST_F(GUI3DCardTest, TheCoverTakesTouchesWhileTheHostIsDisabled) {
  OpenHand();
  EXPECT_TRUE(Mgr().GetTouchEnable());
  Mgr().SetTouchEnable(false);
  EXPECT_FALSE(Mgr().GetTouchEnable());
  EXPECT_TRUE(Host().m_CoverTouchArea->activeSelf());
  EXPECT_TRUE(Mgr().bHandsOut);
  Mgr().SetTouchEnable(true);
  EXPECT_FALSE(Host().m_CoverTouchArea->activeSelf());
  EXPECT_FALSE(Mgr().bHandsOut);
  EXPECT_FLOAT_EQ(Mgr().GetCardOffset(), 100.0f);
}

TEST_F(GUI3DCardTest, ChangingEndsTheOldStateBeginsTheNewOneAndReentersTheSame) {
  OpenHand();
  std::vector<std::string> log;
  Host().Unregister();
  Host().AddState(eCardState::Hands, std::make_unique<Recorder>(log, "hands"));
  Host().AddState(eCardState::Chase, std::make_unique<Recorder>(log, "chase"));
  Host().AddState(eCardState::Chase, std::make_unique<Recorder>(log, "second"));  // the first stays
  Host().Change(eCardState::Hands, nullptr, {});
  Host().Change(eCardState::Chase, nullptr, {});
  Host().Change(eCardState::Chase, nullptr, {});
  Host().Change(eCardState::Used, nullptr, {});  // nothing registered: nothing happens
  EXPECT_EQ(log, (std::vector<std::string>{"hands begin", "hands end", "chase begin", "chase end", "chase begin"}));
  EXPECT_EQ(Host().GetStateType(), eCardState::Chase);
  EXPECT_EQ(Host().GetPreviousStateType(), eCardState::Chase);
}

TEST_F(GUI3DCardTest, AStateBeginningWithoutItsArgumentChangesAgainInsideTheCall) {
  OpenHand();
  Mgr().Change(eCardState::InitDeck, Mgr().GetCardDeck());  // no card ids: straight to Hands
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
  EXPECT_EQ(Host().GetPreviousStateType(), eCardState::InitDeck);
  Mgr().Change(eCardState::Used, Mgr().GetCardUsed());  // no card: straight back
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Hands);
}

// The routing of CARD_ADD_TO_HANDS: state x record -> who receives it.
TEST_F(GUI3DCardTest, ACardDrawIsRoutedByTheCurrentState) {
  OpenHand();
  struct Case {
    eCardState state;
    std::vector<uint32_t> cards;
    bool created;
    const char* expected;  // what the recorder under `state` saw, "" when another receiver took it
    eCardState after;
  };
  const Case cases[] = {
      {eCardState::HandsShuffle, {3001, 3002}, false, "state add", eCardState::HandsShuffle},
      {eCardState::Chase, {3001}, true, "state select 3001", eCardState::Chase},
      {eCardState::AutoChase, {3001, 3002}, false, "state select 0", eCardState::AutoChase},
      {eCardState::Chase, {}, false, "state select 0", eCardState::Chase},
      {eCardState::RecallCard, {3001}, true, "", eCardState::RecallCard},
      {eCardState::Hands, {3001}, true, "", eCardState::QuickReturn},
      {eCardState::IgnoreMp, {3001}, false, "", eCardState::IgnoreMp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    std::vector<std::string> log;
    Host().Init();
    if (c.state != eCardState::RecallCard && c.state != eCardState::Hands && c.state != eCardState::IgnoreMp) {
      Host().Unregister();
      Host().AddState(c.state, std::make_unique<Recorder>(log, "state"));
    }
    Host().Change(c.state, nullptr, {});
    log.clear();
    NDCardAddToHands add;
    add.Cards = c.cards;
    add.IsCreated = c.created;
    add.NextCard = 7;
    Mgr().RecvCardAddHands(add);
    EXPECT_EQ(log.empty() ? std::string() : log.front(), c.expected);
    EXPECT_EQ(Mgr().GetStateType(), c.after);
    EXPECT_EQ(Mgr().NextCardID, 7u);
  }
  // In the recall the panel keeps the cards for later; the quick return made a card.
  EXPECT_EQ(Mgr().GetCardRecall()->m_Cards, (std::vector<uint32_t>{3001}));
}

// The same routing for every state identifier, each state a recorder: the
// hand shuffle takes the record, the chases the answer's id, the recall its
// panel; in any other state a created card goes to QuickReturn and a drawn one
// leaves the pile without a change.
TEST_F(GUI3DCardTest, ACardDrawIsRoutedByEveryStateIdentifier) {
  OpenHand();
  FillPile(40);
  std::vector<std::string> log;
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int t = 0; t < static_cast<int>(eCardState::Max); ++t) out.push_back("s" + std::to_string(t));
    return out;
  }();
  for (int s = 0; s < static_cast<int>(eCardState::Max); ++s) {
    for (const bool created : {true, false}) {
      SCOPED_TRACE(names[s] + (created ? " created" : " drawn"));
      Host().Unregister();
      for (int t = 0; t < static_cast<int>(eCardState::Max); ++t)
        Host().AddState(static_cast<eCardState>(t), std::make_unique<Recorder>(log, names[t].c_str()));
      const auto state = static_cast<eCardState>(s);
      Host().Change(state, nullptr, {});
      Mgr().GetCardRecall()->m_Cards.reset();
      log.clear();
      const int pile = Mgr().CardDeckCount();
      NDCardAddToHands add;
      add.Cards = {3001};
      add.IsCreated = created;
      add.NextCard = 9;
      Mgr().RecvCardAddHands(add);
      const std::string& me = names[s];
      const std::string& quick = names[static_cast<int>(eCardState::QuickReturn)];
      std::vector<std::string> expected;
      eCardState after = state;
      bool drawn = false, recalled = false;
      switch (state) {
        case eCardState::HandsShuffle: expected = {me + " add"}; break;
        case eCardState::Chase:
        case eCardState::AutoChase: expected = {me + " select 3001"}; break;
        case eCardState::RecallCard: recalled = true; break;
        default:
          if (created) {
            expected = {me + " end", quick + " begin", quick + " add"};
            after = eCardState::QuickReturn;
          } else {
            drawn = true;
          }
      }
      EXPECT_EQ(log, expected);
      EXPECT_EQ(Mgr().GetStateType(), after);
      EXPECT_EQ(Mgr().CardDeckCount(), drawn ? pile - 1 : pile);
      EXPECT_EQ(Mgr().GetCardRecall()->m_Cards.has_value(), recalled);
      EXPECT_EQ(Mgr().NextCardID, 9u);
      Mgr().NextCardID = 0;
    }
  }
}

// Two chase offers in a row: the state ends and begins again, and the first
// offer's draw goes on beside the second's.
TEST_F(GUI3DCardTest, TwoChaseOffersInARowRestartTheChaseAndBothDraw) {
  OpenHand();
  FillPile(5);
  auto offer = [](std::vector<uint32_t> ids) {
    NDCardChaseShow show;
    show.Cards = std::move(ids);
    GUICardMgr* mgr = GUICardMgr::Get();
    mgr->Change(eCardState::Chase, mgr->GetCardChase());
    mgr->RecvState(show);
  };
  offer({3001, 3002});
  Run(0.2f);
  offer({3003});
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Chase);
  Run(2.0f);
  EXPECT_EQ(Mgr().CardDeckCount(), 2);
  std::vector<uint32_t> row;
  for (const auto& c : Mgr().GetCardChase()->m_ChaseCardList) row.push_back(c->CardID);
  std::sort(row.begin(), row.end());
  EXPECT_EQ(row, (std::vector<uint32_t>{3001, 3002, 3003}));
}

TEST_F(GUI3DCardTest, ARecordOfAnotherKindIsIgnoredWithAWarning) {
  OpenHand();
  FillPile(3);
  Mgr().Change(eCardState::Chase, Mgr().GetCardChase());
  Mgr().RecvState(NDCardUse{});  // a late card-use answer
  EXPECT_EQ(Mgr().GetStateType(), eCardState::Chase);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Chase ignores a record it does not take"));
}

TEST_F(GUI3DCardTest, TouchesReachOnlyTheCurrentState) {
  OpenHand();
  std::vector<std::string> log;
  Host().Unregister();
  Host().AddState(eCardState::Hands, std::make_unique<Recorder>(log, "hands"));
  Host().Change(eCardState::Hands, nullptr, {});
  GUICard* card = MakeCard(3001);
  card->OnCardPress();
  card->OnCardRelease();  // the recorder takes no release
  EXPECT_EQ(log, (std::vector<std::string>{"hands begin", "hands press"}));
  log.clear();
  card->OnCardRelease();  // no press began on it: nothing is reported
  EXPECT_TRUE(log.empty());
}

TEST_F(GUI3DCardTest, WithoutAHostTheManagerDoesNothingAndAnswersNone) {
  EXPECT_EQ(Mgr().GetStateType(), eCardState::None);
  EXPECT_EQ(Mgr().GetCardHands(), nullptr);
  EXPECT_EQ(Mgr().GetDeckCardList(), nullptr);
  EXPECT_FLOAT_EQ(Mgr().GetCardOffset(), 0.0f);
  EXPECT_FALSE(Mgr().GetTouchEnable());
  EXPECT_TRUE(Mgr().IsDisableCards());
  NDCardAddToHands add;
  add.NextCard = 9;
  Mgr().RecvCardAddHands(add);
  EXPECT_EQ(Mgr().NextCardID, 0u);
  Mgr().OnShuffleBegin();
  Mgr().Change(eCardState::Hands, nullptr);
}

}  // namespace
}  // namespace handtest
