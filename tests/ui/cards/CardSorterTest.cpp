// The card sorter over a collection of 50 generated cards and eight picked
// ones: the filters of each list kind and category, the four sort-key chains
// over the picked cards, their stability, leaving the selected cards out, and
// keeping the collected set in step.

#include <gmock/gmock.h>

#include <functional>

#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/CardWindowsTest.h"
#include "ui/cards/GUISlotCardSorter.h"

namespace {

using cardwindowstest::CardWindowsTest;
using eType = GUISlotCardSorter::eType;
using eCategory = GUISlotCardSorter::eCategory;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Generated card n (0..49), owned at index n + 1: table id 4000000 + n,
// rarity 1 + n % 5, level 1 + 7n % 10 (some level 10), job n % 3, usage
// 1 + n % 3, illustration 1 + (n / 5) % 3, school 1 + n % 6, faction 1 + n % 2.
constexpr int kGenerated = 50;
int Rare(int n) { return 1 + n % 5; }
int Level(int n) { return 1 + (7 * n) % 10; }
int Job(int n) { return n % 3; }
int Usage(int n) { return 1 + n % 3; }
int Illust(int n) { return 1 + (n / 5) % 3; }

// The picked cards (table id: job, rarity, level, school, faction):
//   A 4100001: Warrior, 3, 5, 2, 1     B 4100002: Magician, 5, 9, 1, 2
//   C 4100003: Warrior, 3, 7, 3, 1     D 4100004: none, 1, 1, 1, 1
//   E 4100005: Warrior, 5, 2, 2, 2
// owned as 201 A, 202 B, 203 C, 204 D (new), 205 E, 206 A (in a deck),
// 207 C (not available), 208 E (a twin of 205).
class CardSorterTest : public CardWindowsTest {
 protected:
  std::string ExtraSql() const override {
    std::string sql =
        "INSERT INTO \"Card\" (\"ID\", \"CardDevName\", \"GroupId\", \"Job\", \"CardRare\", \"CardIllust\", "
        "\"CardLevel\", \"UsageType\", \"CardFaction\", \"CardSchool\") VALUES ";
    for (int n = 0; n < kGenerated; ++n)
      sql += "(" + std::to_string(4000000 + n) + ", 'Gen', " + std::to_string(4000 + n) + ", " +
             std::to_string(Job(n)) + ", " + std::to_string(Rare(n)) + ", " + std::to_string(Illust(n)) + ", " +
             std::to_string(Level(n)) + ", " + std::to_string(Usage(n)) + ", " + std::to_string(1 + n % 2) + ", " +
             std::to_string(1 + n % 6) + "), ";
    sql += "(4100001, 'A', 41001, 1, 3, 1, 5, 1, 1, 2), (4100002, 'B', 41002, 2, 5, 1, 9, 1, 2, 1), "
           "(4100003, 'C', 41003, 1, 3, 1, 7, 1, 1, 3), (4100004, 'D', 41004, 0, 1, 1, 1, 1, 1, 1), "
           "(4100005, 'E', 41005, 1, 5, 1, 2, 1, 2, 2);";
    return sql;
  }
  void SetUp() override {
    CardWindowsTest::SetUp();
    std::vector<std::pair<uint32_t, uint32_t>> cards;
    for (int n = 0; n < kGenerated; ++n) cards.emplace_back(n + 1, 4000000 + n);
    for (auto [index, entry] : {std::pair{201u, 4100001u}, {202u, 4100002u}, {203u, 4100003u}, {204u, 4100004u},
                                {205u, 4100005u}, {206u, 4100001u}, {207u, 4100003u}, {208u, 4100005u}})
      cards.emplace_back(index, entry);
    ASSERT_TRUE(Load(cards, {GCardDeck{"d1", {2, 3, 4}}}, "d1"));
    for (GCardData& card : Mgr().CardCollector().Cards) card.ClearFlag(static_cast<ItemSlotFlag>(31));
    Mgr().Card_Find(204)->SetFlag(ItemSlotFlag::NewArrival);
    Mgr().Card_Find(206)->SetFlag(ItemSlotFlag::Used);
    Mgr().Card_Find(207)->SetFlag(ItemSlotFlag::NotAvaliable);
    Mgr().Card_SetSelectMax(6);
    engine::GameObject* go = engine::GameObject::Create("Sorter", mgr->RootVisible()->transform());
    sorter = go->AddComponent<GUISlotCardSorter>();
    engine::GameObject* main = mgr->AllocRecycleUI("Com_SortButton", go);
    ASSERT_NE(main, nullptr);
    main->GetComponent<GUISlotForSlider>()->Parent.Reset(sorter);
    sorter->m_MainBtn.Reset(main->GetComponent<GUISlotForSlider>());
  }
  // Initialises over the generated cards and applies the current choice.
  std::vector<uint32_t> List(eType type, eCategory cate) {
    std::vector<uint32_t> generated;
    for (int n = 0; n < kGenerated; ++n) generated.push_back(n + 1);
    sorter->Initialize(&result, [this] { ++completions; }, type, &generated, cate);
    sorter->UpdateData(sorter->m_MainBtn->Data, true);
    return result;
  }
  static GSliderChoice Choice(int32_t id) { return std::make_shared<std::any>(static_cast<Type_UIGameString>(id)); }
  std::vector<uint32_t> Sorted(int32_t id) {
    sorter->UpdateData(Choice(id), true);
    return result;
  }

  GUISlotCardSorter* sorter = nullptr;
  std::vector<uint32_t> result;
  int completions = 0;
};

TEST_F(CardSorterTest, EachKindAndCategoryListsExactlyTheCardsItsFilterAllows) {
  struct Case {
    const char* what;
    eType type;
    eCategory cate;
    std::vector<uint32_t> selected;
    std::function<bool(int n)> allows;
  };
  auto common = [](int n) { return Level(n) <= 9; };
  const Case cases[] = {
      {"common", eType::Card_Common, eCategory::Category_Common, {}, common},
      {"enchant", eType::Card_Reinforce, eCategory::Category_Common, {}, common},
      {"awaken: level 9 originals", eType::Card_Awaken, eCategory::Category_Common, {},
       [](int n) { return Level(n) == 9 && Illust(n) == 1; }},
      {"synthesis: level 9 without myth or guild art", eType::Card_Synthesis, eCategory::Category_Common, {},
       [](int n) { return Level(n) == 9 && Rare(n) < 5 && Illust(n) != 3; }},
      {"synthesis partners of a rarity 3 card", eType::Card_SynthesisSE, eCategory::Category_Common, {3},
       [](int n) { return Level(n) == 9 && Rare(n) == 3 && Illust(n) != 3; }},
      {"synthesis partners without a selection", eType::Card_SynthesisSE, eCategory::Category_Common, {},
       [](int) { return false; }},
      {"deck edit leaves the default deck out", eType::Card_Edit, eCategory::Category_Common, {},
       [&](int n) { return common(n) && n + 1 != 2 && n + 1 != 3 && n + 1 != 4; }},
      {"attack", eType::Card_Common, eCategory::Category_Attack, {}, [&](int n) { return common(n) && Usage(n) == 1; }},
      {"defence", eType::Card_Common, eCategory::Category_Defence, {},
       [&](int n) { return common(n) && Usage(n) == 2; }},
      {"special", eType::Card_Common, eCategory::Category_Special, {},
       [&](int n) { return common(n) && Usage(n) == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mgr().Card_ClearSelected();
    for (uint32_t id : c.selected) Mgr().Card_AddSelected(id);
    std::vector<uint32_t> listed = List(c.type, c.cate);
    std::sort(listed.begin(), listed.end());
    std::vector<uint32_t> expected;
    for (int n = 0; n < kGenerated; ++n)
      if (c.allows(n)) expected.push_back(n + 1);
    EXPECT_EQ(listed, expected);
  }
  // The awaken list has some cards to show, and no card of level 10 is ever listed.
  EXPECT_FALSE(List(eType::Card_Awaken, eCategory::Category_Common).empty());
  // A kind outside 0..5 keeps the ranges of the kind before it.
  List(eType::Card_Awaken, eCategory::Category_Common);
  std::vector<uint32_t> kept = List(eType::None, eCategory::Category_Common);
  EXPECT_EQ(kept, List(eType::Card_Awaken, eCategory::Category_Common));
}

TEST_F(CardSorterTest, ASourceIdWithoutAnOwnedCardIsSkippedAndTheCardsAfterItListed) {
  EnableLog();
  std::vector<uint32_t> source = {1, 999, 2};
  sorter->Initialize(&result, [this] { ++completions; }, eType::Card_Common, &source, eCategory::Category_Common);
  sorter->UpdateData(sorter->m_MainBtn->Data, true);
  std::vector<uint32_t> listed = result;
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(m_console->Contains("Can't Find a card. ID : 999"));
}

TEST_F(CardSorterTest, TheFourKeyChainsOrderThePickedCards) {
  sorter->Initialize(&result, {}, eType::Card_Common, nullptr, eCategory::Category_Common);
  sorter->UpdateData({201, 202, 203, 204, 205, 206, 207, 208});
  struct Case {
    int32_t sort;
    std::vector<uint32_t> order;
  };
  const Case cases[] = {
      {220001, {204, 205, 208, 203, 201, 206, 207, 202}},  // new first, own job, then free before used
      {220002, {205, 208, 207, 203, 206, 201, 202, 204}},  // flags order only copies of one card
      {220003, {207, 203, 206, 201, 205, 208, 204, 202}},
      {220011, {205, 208, 206, 201, 207, 203, 202, 204}},
      {220005, {}},  // no chain: an empty list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    EXPECT_EQ(Sorted(c.sort), c.order);
  }
  // Stable: the twins 205 and 208 keep the collected order in every chain.
  sorter->UpdateData({208, 207, 206, 205, 204, 203, 202, 201});
  for (int32_t sort : {220001, 220002, 220003, 220011}) {
    SCOPED_TRACE(sort);
    const std::vector<uint32_t> order = Sorted(sort);
    const auto at = [&](uint32_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_EQ(at(208) + 1, at(205));
  }
  std::vector<uint32_t> basic;
  sorter->BaseSort(basic);
  EXPECT_EQ(basic, Sorted(220001));
}

TEST_F(CardSorterTest, SelectedCardsCanBeLeftOutAndComeBack) {
  sorter->Initialize(&result, [this] { ++completions; }, eType::Card_Common, nullptr, eCategory::Category_Common);
  sorter->UpdateData({201, 202, 203});
  Mgr().Card_AddSelected(202);
  sorter->SetExceptSelectView(true);
  EXPECT_THAT(Sorted(220001), ElementsAre(203, 201));
  EXPECT_TRUE(sorter->Contains(202));
  sorter->SetExceptSelectView(false);
  EXPECT_THAT(Sorted(220001), ElementsAre(203, 201, 202));
  EXPECT_EQ(completions, 2);
}

TEST_F(CardSorterTest, TheCollectedSetFollowsAddsRemovalsAndReplacements) {
  sorter->Initialize(&result, {}, eType::Card_Common, nullptr, eCategory::Category_Common);
  sorter->UpdateData({201, 202});
  EXPECT_FALSE(sorter->TryAddData(201));
  size_t mark = Mark();
  EXPECT_FALSE(sorter->TryAddData(999));
  EXPECT_TRUE(WarnedSince(mark, "Can't Find Card in CardCollection"));
  EXPECT_TRUE(sorter->TryAddData(203));
  sorter->TryRemoveData(201);
  sorter->TryRemoveData(999);
  EXPECT_THAT(sorter->CollectorCards(), ElementsAre(202, 203));
  mark = Mark();
  sorter->UpdateData({203, 999, 201});
  EXPECT_TRUE(WarnedSince(mark, "Wrong Card in Deck"));
  EXPECT_TRUE(sorter->CollectorCards().empty());

  // A collected card that left the collection is left out of the sort, with a warning.
  sorter->UpdateData({201, 202});
  Mgr().Card_Remove(201u);
  mark = Mark();
  EXPECT_THAT(Sorted(220001), ElementsAre(202));
  EXPECT_TRUE(WarnedSince(mark, "Can't Find a card. ID : 201"));

  // A source listing one card twice leaves the sorter empty.
  std::vector<uint32_t> twice = {202, 203, 202};
  mark = Mark();
  sorter->Initialize(&result, {}, eType::Card_Common, &twice, eCategory::Category_Common);
  EXPECT_TRUE(WarnedSince(mark, "TmpCard must Empty. objID : 202"));
  EXPECT_TRUE(sorter->CollectorCards().empty());
}

TEST_F(CardSorterTest, InitializingReturnsTheMenuToTheBasicSortWithoutSorting) {
  sorter->Initialize(&result, [this] { ++completions; }, eType::Card_Common, nullptr, eCategory::Category_Common);
  EXPECT_TRUE(result.empty());
  EXPECT_EQ(completions, 0);
  ASSERT_EQ(sorter->GetObjectList().size(), 4u);
  EXPECT_EQ(GUISlotForSlider::ToInt(sorter->GetObjectData(0)), 220011);
  sorter->UpdateData(sorter->GetObjectData(2), true);
  EXPECT_EQ(GUISlotForSlider::ToInt(sorter->m_MainBtn->Data), 220002);
  EXPECT_EQ(result.size(), 53u);  // every owned card but the five of level 10
  sorter->Initialize(&result, {}, eType::Card_Common, nullptr, eCategory::Category_Common);
  EXPECT_EQ(GUISlotForSlider::ToInt(sorter->m_MainBtn->Data), 220001);
}

}  // namespace
