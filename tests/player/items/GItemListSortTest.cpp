// Item list sorting: every sort id on one bag of items, stable order, the
// groups by job, newness and type, and the two-item comparisons.

#include "player/items/GItemListSort.h"

#include <gtest/gtest.h>

#include "core/GLog.h"
#include "player/PlayerTest.h"

namespace {

// A bag whose rows tell the keys apart (the character is a Warrior, job 1):
//   id     job  cat type rare slot req lvl  Ap  Dp   name
//   62001  1    1   1    2    1    1   1    12  0    나   (10 + its level-0 row)
//   62002  1    1   1    4    1    5   2    30  0    다
//   62003  2    1   1    5    1    1   3    50  0    가
//   62004  0    2   2    3    2    1   1    0   20   라
//   62005  1    2   4    3    4    1   1    0   40   마
//   62006  0    5   18   1    0    0   1    0   0    바   healing: neither group
//   62007  0    13  17   2    0    0   1    0   0    사   card pack: usable
//   62008  0    12  25   1    0    0   1    0   0    아   raw material
//   62009  0    11  24   3    0    0   1    0   0    자   holy stone: material
//   62010  0    10  28   2    0    3   1    0   0    차   weapon box: usable
//   62011  0    8   21   1    0    0   1    0   0    카   black rock: neither
class GItemListSortTest : public playertest::PlayerTest {
 protected:
  std::string ExtraSql() const override {
    return R"(
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "SlotType",
  "RequireLevel", "Level", "PhysicAp", "PhysicDp") VALUES
  (62001, 's1', 16200001, 1, 1, 1, 2, 1, 1, 1, 10, 0),
  (62002, 's2', 16200002, 1, 1, 1, 4, 1, 5, 2, 30, 0),
  (62003, 's3', 16200003, 2, 1, 1, 5, 1, 1, 3, 50, 0),
  (62004, 's4', 16200004, 0, 2, 2, 3, 2, 1, 1, 0, 20),
  (62005, 's5', 16200005, 1, 2, 4, 3, 4, 1, 1, 0, 40),
  (62006, 's6', 16200006, 0, 5, 18, 1, 0, 0, 1, 0, 0),
  (62007, 's7', 16200007, 0, 13, 17, 2, 0, 0, 1, 0, 0),
  (62008, 's8', 16200008, 0, 12, 25, 1, 0, 0, 1, 0, 0),
  (62009, 's9', 16200009, 0, 11, 24, 3, 0, 0, 1, 0, 0),
  (62010, 's10', 16200010, 0, 10, 28, 2, 0, 3, 1, 0, 0),
  (62011, 's11', 16200011, 0, 8, 21, 1, 0, 0, 1, 0, 0);
INSERT INTO "Lang_ContentString_Kor" VALUES
  (16200001, '나'), (16200002, '다'), (16200003, '가'), (16200004, '라'), (16200005, '마'), (16200006, '바'),
  (16200007, '사'), (16200008, '아'), (16200009, '자'), (16200010, '차'), (16200011, '카');
)";
  }

  // One item per row above (object id = the last two digits), in that order;
  // 62003 and 62004 are new, 62005 is worn.
  std::vector<std::shared_ptr<GItem>> Bag() {
    std::vector<std::shared_ptr<GItem>> bag;
    for (int n = 1; n <= 11; ++n) {
      const ItemFlags flags = n == 5 ? ItemFlags::Equipped : ItemFlags::None;
      bag.push_back(Add(n, 62000 + n, n, flags));
      bag.back()->m_IsNew = n == 3 || n == 4;
    }
    return bag;
  }
  static std::vector<int> Order(const std::vector<std::shared_ptr<GItem>>& list) {
    std::vector<int> out;
    for (auto& i : list) out.push_back(static_cast<int>(i->GetObjectId()));
    return out;
  }

  GItemListSort sorter;
};

TEST_F(GItemListSortTest, EverySortIdOrdersTheBagByItsGroupsAndKeys) {
  using U = Type_UIGameString;
  struct Case {
    Type_UIGameString id;
    std::vector<int> order;
  };
  // Own job (1 or none) first wherever the sort splits by job; 3 is the only
  // other-job item. In Basic the new items (3, 4) lead, 4 before 3 as own job.
  const Case cases[] = {
      {U::Sort_BTN_SortBasic, {4, 3, 5, 2, 1, 9, 7, 10, 6, 8, 11}},
      {U::Sort_BTN_SortGradeHigh, {2, 5, 4, 9, 1, 7, 10, 6, 8, 11, 3}},
      {U::Sort_BTN_SortGradeLow, {6, 8, 11, 1, 7, 10, 5, 4, 9, 2, 3}},
      {U::Sort_BTN_SortAttackHigh, {5, 2, 4, 1, 9, 7, 10, 6, 8, 11, 3}},
      {U::Sort_BTN_SortAttackLow, {9, 7, 10, 6, 8, 11, 1, 4, 2, 5, 3}},
      {U::Sort_BTN_SortDiffenceHigh, {5, 2, 1, 4, 9, 7, 10, 6, 8, 11, 3}},
      {U::Sort_BTN_SortDiffenceLow, {5, 2, 1, 4, 6, 8, 11, 7, 10, 9, 3}},
      {U::Sort_BTN_SortParts, {2, 1, 4, 5, 7, 6, 11, 9, 8, 10, 3}},
      // Usable types, then materials, then what is neither in input order.
      {U::Sort_BTN_SortUsable, {7, 10, 9, 8, 1, 2, 3, 4, 5, 6, 11}},
      {U::Sort_BTN_SortMaterial, {9, 8, 7, 10, 1, 2, 3, 4, 5, 6, 11}},
      {U::Sort_BTN_Name, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  const auto bag = Bag();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.id));
    auto list = bag;
    sorter.ItemSort(c.id, list);
    EXPECT_EQ(Order(list), c.order);
  }
}

TEST_F(GItemListSortTest, EqualItemsKeepTheirInputOrderInEverySort) {
  auto a = Add(31, 62001, 31);
  auto b = Add(32, 62001, 32);
  auto c = Add(33, 62001, 33);
  for (int id = 220001; id <= 220013; ++id) {
    if (id == 220011 || id == 220012) continue;
    std::vector<std::shared_ptr<GItem>> list = {c, a, b};
    sorter.ItemSort(static_cast<Type_UIGameString>(id), list);
    EXPECT_EQ(Order(list), (std::vector<int>{33, 31, 32})) << id;
  }
}

TEST_F(GItemListSortTest, IdsWithoutASortLeaveTheListAndLogOneLine) {
  if (GLog* log = GLog::Get()) log->AddType(eGLog::Pellan);
  EnableLog();
  auto bag = Bag();
  for (Type_UIGameString id : {Type_UIGameString::Sort_BTN_SortElement, Type_UIGameString::Sort_BTN_SortSeries}) {
    auto list = bag;
    m_console->Clear();
    sorter.ItemSort(id, list);
    EXPECT_EQ(list, bag);
    EXPECT_TRUE(m_console->Contains("?????????????????????????" + ToString(id) + "sort none type"));
  }
  std::vector<std::shared_ptr<GItem>> empty;
  sorter.ItemSort(Type_UIGameString::Sort_BTN_SortBasic, empty);
  EXPECT_TRUE(empty.empty());
}

TEST_F(GItemListSortTest, WithoutACharacterOnlyJobFreeItemsCountAsOwn) {
  me.Remove();
  auto list = Bag();
  sorter.ItemSort(Type_UIGameString::Sort_BTN_SortGradeHigh, list);
  // Own: the job-free items 4, 9, 7, 10, 6, 8, 11 by rarity; then jobs 1 and 2.
  EXPECT_EQ(Order(list), (std::vector<int>{4, 9, 7, 10, 6, 8, 11, 3, 2, 5, 1}));
}

TEST_F(GItemListSortTest, TwoItemComparisons) {
  auto bag = Bag();
  const GItem& sword = *bag[0];    // 62001, job 1, rarity 2, required level 1
  const GItem& great = *bag[1];    // 62002, job 1, rarity 4, required level 5
  const GItem& staff = *bag[2];    // 62003, job 2
  const GItem& helmet = *bag[3];   // 62004, no job
  const GItem& armour = *bag[4];   // 62005, worn
  const GItem& ore = *bag[7];      // raw material
  const GItem& pack = *bag[6];     // card pack
  using S = GItemListSort;
  player.Level = 3;
  EXPECT_EQ(S::CompareLevel(great, sword, false), 1);
  EXPECT_EQ(S::CompareLevel(sword, great, true), -1);
  EXPECT_EQ(S::CompareJob(sword, helmet, false), 1);  // both own: the larger table id first
  EXPECT_EQ(S::CompareJob(sword, staff, false), -1);
  EXPECT_EQ(S::CompareTableId(sword, sword, false), 0);
  EXPECT_EQ(S::CompareTableId(armour, armour, false), 0);
  EXPECT_EQ(S::CompareRare(sword, great, false), 1);
  EXPECT_EQ(S::CompareRare(sword, great, true), -1);
  EXPECT_EQ(S::CompareTotalAbility(sword, great, false), 1);   // weapons by attack
  EXPECT_EQ(S::CompareTotalAbility(helmet, armour, false), 1); // protection by defence
  EXPECT_EQ(S::CompareTotalAbility(ore, pack, false), 0);
  EXPECT_EQ(S::OrderByEquiped(armour, sword, false), -1);
  EXPECT_EQ(S::OrderByNewItem(sword, staff, false), 1);
  EXPECT_EQ(S::OrderByWeapon(helmet, sword, false), 1);
  EXPECT_EQ(S::OrderByArmor(helmet, sword, false), -1);
  EXPECT_EQ(S::CompareUsableItem(pack, ore, false), -1);
  EXPECT_EQ(S::CompareMaterialItem(pack, ore, false), 1);
  EXPECT_EQ(S::CompareConsume(ore, ore, false), 1);
  EXPECT_EQ(S::CompareMaterial(ore, pack, false), -1);
  EXPECT_EQ(S::CompareType(pack, sword, false), 0);
  EXPECT_EQ(S::CompareItemName(staff, sword, false), -1);  // 가 before 나
  EXPECT_EQ(S::CompareObjectId(sword, great, false), 1);

  EXPECT_EQ(S::SortAction({}, sword, great), 0);
  std::vector<S::functionInfo> chain = {{S::OrderByEquiped, false}, {S::CompareRare, true}};
  EXPECT_EQ(S::SortAction(chain, sword, great), -1);
  EXPECT_EQ(S::ReverseValue(1, true), -1);
}

}  // namespace
