// The flag marking of the card lists (against the default deck, given cards
// against every deck, and per tab of the card menu), the selection of the
// growth tabs with its low-grade fill, and the last selected card.

#include "cards/collection/CardsTest.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Card.h"

namespace cardstest {
namespace {

class GCardMarkingTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    // Decks: D1 (the default) holds Slash+1, Slash+2 and Slash+9 (its Slash group is
    // full) and the Guard; D2 the job-less Plain card.
    ASSERT_TRUE(Load({{1, 2001009}, {2, 2003009}, {3, 2001001}, {4, 2002001}, {5, 2004001}, {6, 2005001},
                      {7, 2001002}, {8, 2001001}},
                     {GCardDeck{"D1", {3, 7, 1, 4}, 0}, GCardDeck{"D2", {5}, 1}}, "D1"));
  }
  // The owned cards that carry the flag, in collection order.
  static std::vector<uint32_t> With(ItemSlotFlag flag) {
    std::vector<uint32_t> out;
    for (const GCardData& card : Mgr().Card_GetList())
      if (card.HasFlag(flag)) out.push_back(card.ObjectID);
    return out;
  }
  using Ids = std::vector<uint32_t>;
};

TEST_F(GCardMarkingTest, WithoutTheCardMenuTheGrowthMarkingMarksOnlyTheDecks) {
  // The marks by the menu's tab are tested with the menu, among the card windows.
  Mgr().Card_Find(6)->SetFlag(ItemSlotFlag::NAEquip | ItemSlotFlag::NotAvaliable | ItemSlotFlag::Protected);
  Mgr().UI_SearchUsedCards();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Where is Main?"));
  EXPECT_EQ(With(ItemSlotFlag::Used), (Ids{1, 3, 4, 5, 7}));
  EXPECT_TRUE(With(ItemSlotFlag::NotAvaliable).empty());
  EXPECT_TRUE(With(ItemSlotFlag::NAEquip).empty());
  EXPECT_EQ(With(ItemSlotFlag::Protected), Ids{6});
}

TEST_F(GCardMarkingTest, TheDeckEditorMarksTheDefaultDecksCardsAndWhatCannotJoinIt) {
  Mgr().Card_Find(2)->SetFlag(ItemSlotFlag::NotAvaliable);
  Mgr().UI_DefaultStateUpdate();
  EXPECT_EQ(With(ItemSlotFlag::Used), (Ids{1, 3, 4, 7}));
  // Card 8 is a fourth Slash, card 6 a Magician's; the job-less card may join.
  EXPECT_EQ(With(ItemSlotFlag::NAEquip), (Ids{6, 8}));
  EXPECT_TRUE(With(ItemSlotFlag::NotAvaliable).empty());

  // A deck card that has left the collection is reported; without a local
  // player the job plays no part.
  ASSERT_TRUE(Mgr().Card_Remove(4));
  me.Remove();
  Mgr().UI_DefaultStateUpdate();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "CardDeck has wrong card. GUID : 4, Deck : D1"));
  EXPECT_EQ(With(ItemSlotFlag::NAEquip), Ids{8});

  // Without a default deck every mark is cleared and nothing more.
  Mgr().Deck_SetDefault(nullptr);
  Mgr().UI_DefaultStateUpdate();
  EXPECT_TRUE(With(ItemSlotFlag::Used).empty());
  EXPECT_TRUE(With(ItemSlotFlag::NAEquip).empty());
}

TEST_F(GCardMarkingTest, GivenCardsAreMarkedAgainstEveryDeckAndTheRestAreLeftAlone) {
  Mgr().UI_DefaultStateUpdate();  // marks 1, 3, 4, 7 used, 6 and 8 not equippable
  Mgr().StateUpdate({5, 6, 1, 99});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This card's id is wrong. ID : 99"));
  EXPECT_EQ(With(ItemSlotFlag::Used), (Ids{1, 3, 4, 5, 7}));
  EXPECT_EQ(With(ItemSlotFlag::NotAvaliable), Ids{5});  // a job-less card in a deck
  EXPECT_EQ(With(ItemSlotFlag::NAEquip), Ids{8});         // not a target: kept
}

TEST_F(GCardMarkingTest, TheSelectionHoldsUpToItsMaximumAndFillsWithTheLowestFreeCards) {
  EXPECT_FALSE(Mgr().Card_AddSelected(1));  // a maximum of 0 refuses everything
  Mgr().Card_SetSelectMax(3);
  EXPECT_TRUE(Mgr().Card_AddSelected(2));
  EXPECT_TRUE(Mgr().Card_AddSelected(2));
  EXPECT_TRUE(Mgr().Card_AddSelected(6));
  EXPECT_FALSE(Mgr().Card_AddSelected(8));
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 3);
  EXPECT_FALSE(Mgr().Card_RemoveAtSelected(0));  // card 2 is still in at 1
  EXPECT_TRUE(Mgr().Card_RemoveAtSelected(0));
  EXPECT_FALSE(Mgr().Card_RemoveAtSelected(5));
  EXPECT_EQ(Mgr().Card_GetSelectedCards(), Ids{6});
  EXPECT_EQ(Mgr().Card_FindInSelected(6), Mgr().Card_Find(6));
  EXPECT_EQ(Mgr().Card_FindInSelected(2), nullptr);
  EXPECT_TRUE(Mgr().Card_RemoveSelected(6));
  EXPECT_FALSE(Mgr().Card_RemoveSelected(6));

  // The fill takes the free cards by rarity, then MP, then table id, not the
  // ones already chosen; with more room than free cards it takes them all.
  Mgr().UI_SearchUsedCards();  // free: 2 (Myth), 6 (Immortal), 8 (Rare, MP 3)
  Mgr().Card_SetSelectMax(2);
  Mgr().Card_AddSelected(8);
  Mgr().Card_SelectDownGradeCards();
  EXPECT_EQ(Mgr().Card_GetSelectedCards(), (Ids{8, 6}));
  Mgr().Card_ClearSelected();
  Mgr().Card_SetSelectMax(5);
  Mgr().Card_Find(2)->SetFlag(ItemSlotFlag::Used);
  Mgr().Card_SelectDownGradeCards();  // 5 places, 2 free cards
  EXPECT_EQ(Mgr().Card_GetSelectedCards(), (Ids{8, 6}));
  Mgr().Card_SetSelectMax(2);
  Mgr().Card_SelectDownGradeCards();  // no free place: nothing
  EXPECT_EQ(Mgr().Card_GetSelectedCnt(), 2);
}

TEST_F(GCardMarkingTest, TheLastSelectedCardAndTheLastClickedObject) {
  Mgr().Card_SetLastSelected(4);
  EXPECT_EQ(Mgr().Card_GetLastSelectedData(), Mgr().Card_Find(4));
  EXPECT_EQ(Mgr().Card_GetLastSelectedDBC()->ID, 2002001);
  Mgr().Card_ClearLastSelected();
  EXPECT_EQ(Mgr().Card_GetLastSelectedData(), nullptr);
  Mgr().Card_SetLastAlive(true);
  EXPECT_TRUE(Mgr().Card_GetLastAlive());

  engine::GameObject* clicked = engine::GameObject::Create("CardFace");
  Mgr().SetLastClickedObject(clicked);
  EXPECT_EQ(Mgr().Card_GetLastPicked(), clicked);
  engine::Object::Destroy(clicked);
  Step();
  EXPECT_EQ(Mgr().Card_GetLastPicked(), nullptr);
}

}  // namespace
}  // namespace cardstest
