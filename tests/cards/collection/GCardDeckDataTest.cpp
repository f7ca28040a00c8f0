// Decks: the deck rules of adding and removing (the level's limit, three cards
// of a group, owned cards with a row), server decks that break them, the deck
// list in Index order, scores and the comparison of decks.

#include "cards/collection/CardsTest.h"

namespace cardstest {
namespace {

class GCardDeckDataTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // Four Slashes (group 2001), a Guard, two Cuts; card 8 has lost its row.
    ASSERT_TRUE(Load({{1, 2001001}, {2, 2001001}, {3, 2001009}, {4, 2001002}, {5, 2002001}, {6, 2006001},
                      {7, 2006002}}));
    GCardData rowless;
    rowless.ObjectID = 8;
    rowless.EntryID = 9999999;
    Mgr().CardCollector().Cards.insert(rowless);
  }
  static GCardDeckData Deck(const std::vector<uint32_t>& cards) { return GCardDeckData(cards, "D"); }
};

TEST_F(GCardDeckDataTest, AddingFollowsTheDeckRulesInTheirOrder) {
  struct Case {
    const char* name;
    std::vector<uint32_t> before;
    uint32_t card;
    bool added;
    const char* logged;  // the line logged, "" for none
    std::vector<uint32_t> after;
    int32_t score;
  };
  const Case cases[] = {
      {"room", {1}, 5, true, "", {1, 5}, 20},
      {"the same card twice", {5}, 5, true, "", {5, 5}, 20},
      {"a fourth card of a group", {1, 2, 3}, 4, false, "NotAvailableCard in Deck. Check Server CardInitialize",
       {1, 2, 3}, 110},
      {"at the level's limit", {1, 2, 5, 6, 7, 5}, 3, false, "", {1, 2, 5, 6, 7, 5}, 60},
      {"not owned", {}, 99, false, "Can't Find Data", {}, 0},
      {"no row", {}, 8, false, "Can't read MDB data", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GCardDeckData deck = Deck(c.before);
    ASSERT_EQ(deck.Cards, c.before);
    const size_t mark = Mark();
    EXPECT_EQ(deck.AddCard(c.card), c.added);
    if (*c.logged)
      EXPECT_TRUE(LoggedSince(mark, c.logged));
    else
      EXPECT_EQ(Mark(), mark);
    EXPECT_EQ(deck.Cards, c.after);
    EXPECT_EQ(deck.Score, c.score);
  }

  // After one of the three leaves, the fourth of the group goes in.
  GCardDeckData deck = Deck({1, 2, 3});
  EXPECT_FALSE(deck.RemoveCard(5));
  EXPECT_TRUE(deck.RemoveCard(2));
  EXPECT_TRUE(deck.AddCard(4));
  EXPECT_EQ(deck.Cards, (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(deck.Overlaps.at(2001), 3);
  EXPECT_EQ(deck.Score, 10 + 90 + 20);

  // No local player: no limit to fill.
  me.Remove();
  EXPECT_EQ(GCardDeckData::GetAvaliableMaxCount(), 0);
  EXPECT_FALSE(Deck({}).AddCard(1));
}

TEST_F(GCardDeckDataTest, ADeckAboveALowerLevelsLimitReportsFull) {
  GCardDeckData deck = Deck({1, 2, 5, 6, 7});
  EXPECT_FALSE(deck.IsFullDeck());
  ASSERT_TRUE(deck.AddCard(5));
  EXPECT_TRUE(deck.IsFullDeck());
  me.data.Level = 3;  // four cards
  const size_t mark = Mark();
  EXPECT_TRUE(deck.IsFullDeck());
  EXPECT_TRUE(WarnedSince(mark, "This Deck's Card is Too much. Max :4, Cur :6"));
  // The collection's limit reads the job too; the deck's only the level.
  me.data.Level = 7;
  me.data.Job = 2;
  EXPECT_EQ(Mgr().Deck_GetMaxCount(), 12);
  EXPECT_EQ(GCardDeckData::GetAvaliableMaxCount(), 6);
  me.data.Level = 4;
  EXPECT_EQ(Mgr().Deck_GetMaxCount(), 0);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "res is Null. Lv : 4, Job :2"));
}

TEST_F(GCardDeckDataTest, ServerDecksKeepWhatIsOwnedAndCountUpToTheFirstBrokenRule) {
  ASSERT_TRUE(Load({{1, 2001001}, {2, 2001001}, {3, 2001009}, {4, 2001002}, {5, 2002001}},
                   {GCardDeck{"late", {5}, 2}, GCardDeck{"four", {1, 2, 3, 4, 5}, 1}, GCardDeck{"lost", {99, 5}, 0},
                    GCardDeck{"tie", {}, 1}},
                   "four"));
  std::vector<std::string> order;
  for (const auto& deck : Mgr().Deck_GetDecks()) order.push_back(deck->ID);
  EXPECT_EQ(order, (std::vector<std::string>{"lost", "four", "tie", "late"}));  // Index order; ties as sent

  const GCardDeckData* lost = Mgr().Deck_Find("lost");
  EXPECT_EQ(lost->Cards, std::vector<uint32_t>{5});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Wrong Table Card is In CardDeck. Entry : 99"));

  // All five stay; the count stops at the fourth Slash.
  const GCardDeckData* four = Mgr().Deck_GetDefault();
  EXPECT_EQ(four->Cards, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(four->Overlaps.at(2001), 3);
  EXPECT_EQ(four->Overlaps.count(2002), 0u);
  EXPECT_EQ(four->Score, 10 + 10 + 90);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "NotAvailableCard in Deck. Check Server CardInitialize"));
  EXPECT_EQ(Mgr().Deck_GetDefaultIndex(), 1);

  // The score sums every card, and stops at one no longer owned.
  Mgr().Deck_CalcDefaultScore();
  EXPECT_EQ(Mgr().Deck_GetDefaultScore(), 10 + 10 + 90 + 20 + 10);
  ASSERT_TRUE(Mgr().Card_Remove(3));
  Mgr().Deck_CalcDefaultScore();
  EXPECT_EQ(Mgr().Deck_GetDefaultScore(), 20);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Deck Card Has Some Trouble Data"));

  EXPECT_EQ(Mgr().Deck_Find("none"), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Can't Find DeckID : [none]"));
}

TEST_F(GCardDeckDataTest, DecksCompareByTheirCardsInOrderAndCopyWhole) {
  const GCardDeckData a = Deck({1, 5});
  GCardDeckData b({1, 5}, "other");
  const GCardDeckData reversed = Deck({5, 1});
  EXPECT_TRUE(a.Equals(&a, &b));  // the ID is not compared
  EXPECT_FALSE(a.Equals(&a, &reversed));
  EXPECT_FALSE(a.Equals(&a, nullptr));
  EXPECT_EQ(a.CompareTo(&reversed), 0);

  GCardDeckData copy;
  copy.CopyFromAnother(&reversed);
  EXPECT_EQ(copy.ID, "D");
  EXPECT_EQ(copy.Cards, reversed.Cards);
  EXPECT_EQ(copy.Overlaps, reversed.Overlaps);
  EXPECT_EQ(copy.Score, 20);
  copy.CopyFromAnother(nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Another Deck is Null"));
  EXPECT_EQ(copy.Cards, reversed.Cards);

  // Replacing the cards goes through the rules; none changes nothing; clearing keeps the score.
  copy.UpdateCards(std::vector<uint32_t>{1, 2, 3, 4, 99});
  EXPECT_EQ(copy.Cards, (std::vector<uint32_t>{1, 2, 3}));
  copy.UpdateCards(std::nullopt);
  EXPECT_EQ(copy.CardCount(), 3);
  copy.ClearCards();
  EXPECT_TRUE(copy.Cards.empty());
  EXPECT_TRUE(copy.Overlaps.empty());
  EXPECT_EQ(copy.Score, 110);
}

}  // namespace
}  // namespace cardstest
