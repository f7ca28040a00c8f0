// Sorting a full bag of 500 items as the item windows do (GItemListSort: the
// groups by job and newness, each ordered by its key chain, stably), against
// the plainest way to order the same list by the same keys: one
// std::stable_sort whose comparator reads the rows on every comparison.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "BenchItems.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemListSort.h"
#include "player/items/GItemMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"

namespace {

constexpr int kItems = 500;

// An engine with an item table of kItems varied rows, a Warrior of level 30
// as the local player and a bag holding one item of each, a tenth of them
// worn and a tenth new.
class BenchBag : BenchEngine {
 public:
  BenchBag() : BenchEngine("bench_item_sort") {
    testsupport::SetUpWorldContent();

    std::string rows = benchitems::VariedRows(kItems, ", \"ItemName_Lang\", \"Level\", \"SoulAp\"", [](int i) {
      return ", " + std::to_string(17000000 + i % 50) + ", " + std::to_string(i % 30) + ", " + std::to_string(i % 7);
    });
    for (int n = 0; n < 50; ++n)
      rows += "INSERT INTO \"Lang_ContentString_Kor\" VALUES (" + std::to_string(17000000 + n) + ", '아이템 " +
              std::to_string((n * 13) % 50) + "');";
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_items.sql", "masterdata/content_units.sql"},
                                   rows);
    DesignTableLoader::Get();
    bag = benchitems::WarriorsBag(m_warrior, kItems, 211);
    ready = bag.size() == static_cast<size_t>(kItems) && bag.front()->ItemTable != nullptr;
    for (size_t i = 0; i < bag.size(); i += 10) bag[i]->m_IsNew = true;
  }
  ~BenchBag() {
    bag.clear();
  }

  std::vector<std::shared_ptr<GItem>> bag;
  bool ready = false;

 private:
  testsupport::LocalAvatar m_warrior;
};

using Bag = std::vector<std::shared_ptr<GItem>>;

// Sorts a fresh copy of the bag per iteration with `sort(list)`; the last
// result must hold every item of the bag once and pass `ordered`.
template <class Sort, class Ordered>
void RunSort(benchmark::State& state, Sort sort, Ordered ordered) {
  BenchBag b;
  if (!b.ready) {
    state.SkipWithError("the bag could not be filled");
    return;
  }
  Bag list;
  for (auto _ : state) {
    list = b.bag;
    sort(list);
    benchmark::DoNotOptimize(list.data());
  }
  Bag sorted = list, bag = b.bag;
  std::sort(sorted.begin(), sorted.end());
  std::sort(bag.begin(), bag.end());
  if (sorted != bag) state.SkipWithError("the sort lost or doubled items");
  else if (!ordered(list)) state.SkipWithError("the items are out of order");
  state.SetItemsProcessed(state.iterations() * kItems);
}

// The window sorts' check: sorting their result again changes nothing (a
// stable sort leaves a list in its order as it is).
template <class Sort>
auto SortsToItself(Sort sort) {
  return [sort](const Bag& list) {
    Bag again = list;
    sort(again);
    return again == list;
  };
}

void BM_ItemListSortBasic(benchmark::State& state) {
  auto sort = [](Bag& list) { GItemListSort().ItemSort(Type_UIGameString::Sort_BTN_SortBasic, list); };
  RunSort(state, sort, SortsToItself(sort));
}
BENCHMARK(BM_ItemListSortBasic)->Unit(benchmark::kMicrosecond);

// The same key chain as one comparator over the rows, without groups.
void BM_PlainStableSortSameKeys(benchmark::State& state) {
  auto before = [](const std::shared_ptr<GItem>& x, const std::shared_ptr<GItem>& y) {
    const DBC_Item& a = *x->ItemTable;
    const DBC_Item& c = *y->ItemTable;
    const bool ea = x->HasFlags(ItemFlags::Equipped), ec = y->HasFlags(ItemFlags::Equipped);
    if (ea != ec) return ea;
    if (a.Job != c.Job) return a.Job > c.Job;
    if (a.Rare != c.Rare) return a.Rare > c.Rare;
    const int32_t ta = x->GetTotalAbility(), tc = y->GetTotalAbility();
    if (ta != tc) return ta > tc;
    if (a.Level != c.Level) return a.Level > c.Level;
    return a.ID < c.ID;
  };
  RunSort(state, [&](Bag& list) { std::stable_sort(list.begin(), list.end(), before); },
          [&](const Bag& list) { return std::is_sorted(list.begin(), list.end(), before); });
}
BENCHMARK(BM_PlainStableSortSameKeys)->Unit(benchmark::kMicrosecond);

void BM_ItemListSortByName(benchmark::State& state) {
  auto sort = [](Bag& list) { GItemListSort().ItemSort(Type_UIGameString::Sort_BTN_Name, list); };
  RunSort(state, sort, SortsToItself(sort));
}
BENCHMARK(BM_ItemListSortByName)->Unit(benchmark::kMicrosecond);

// Names looked up on every comparison, as a comparator over GetName would.
void BM_PlainStableSortByName(benchmark::State& state) {
  auto before = [](const std::shared_ptr<GItem>& x, const std::shared_ptr<GItem>& y) {
    const std::string a = x->GetName(), c = y->GetName();
    if (a != c) return a < c;
    if (x->ItemTable->Rare != y->ItemTable->Rare) return x->ItemTable->Rare > y->ItemTable->Rare;
    return x->ItemTable->ID < y->ItemTable->ID;
  };
  RunSort(state, [&](Bag& list) { std::stable_sort(list.begin(), list.end(), before); },
          [&](const Bag& list) { return std::is_sorted(list.begin(), list.end(), before); });
}
BENCHMARK(BM_PlainStableSortByName)->Unit(benchmark::kMicrosecond);

}  // namespace
