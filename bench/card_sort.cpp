// Sorting and filtering 200 owned cards as the card lists do (GUISlotCardSorter:
// collect the cards a list kind allows, then order them by a sort choice's key
// chain, stably), once per chain, against the plainest way to order the same
// ids by the same keys: one std::stable_sort whose comparator looks the card
// and its row up on every comparison. Each case checks that its result holds
// the plain sort's order.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "cards/collection/GCardDeckMgr.h"
#include "core/GSeams.h"
#include "core/GSingletoneMgr.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "masterdata/store/DesignTableLoader.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/records/CardMessages.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "ui/cards/GUISlotCardSorter.h"

namespace {

constexpr int kCards = 200;

// An engine with 200 varied card rows, a Warrior as the local player and one
// owned card of each, a tenth of them new and a tenth in a deck.
class BenchCards : BenchEngine {
 public:
  BenchCards() : BenchEngine("bench_card_sort") {
    testsupport::SetUpWorldContent();
    std::string rows;
    for (int n = 0; n < kCards; ++n)
      rows += "INSERT INTO \"Card\" (\"ID\", \"CardDevName\", \"GroupId\", \"Job\", \"CardRare\", \"CardIllust\", "
              "\"CardLevel\", \"UsageType\", \"CardFaction\", \"CardSchool\") VALUES (" +
              std::to_string(5000000 + (n * 37) % kCards) + ", 'b', " + std::to_string(5000 + n) + ", " +
              std::to_string(n % 4) + ", " + std::to_string(1 + n % 5) + ", " + std::to_string(1 + n % 3) + ", " +
              std::to_string(1 + (n * 7) % 9) + ", " + std::to_string(1 + n % 3) + ", " + std::to_string(1 + n % 2) +
              ", " + std::to_string(1 + n % 6) + ");";
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_cards.sql",
         "masterdata/content_units.sql"},
        rows);
    DesignTableLoader::Get();
    m_warrior.data.Job = 1;
    m_warrior.data.Level = 30;
    const bool hasWarrior = m_warrior.Make() != nullptr;
    NDCardDeckList list;
    for (int n = 0; n < kCards; ++n) list.Cards.push_back(CardGuid(n + 1, 5000000 + n));
    list.InvenCount = kCards;
    GCardDeckMgr* mgr = GCardDeckMgr::Get();
    mgr->InitRecvData(&list, 0);
    for (GCardData& card : mgr->CardCollector().Cards) {
      card.ClearFlag(static_cast<ItemSlotFlag>(31));
      if (card.ObjectID % 10 == 0) card.SetFlag(ItemSlotFlag::NewArrival);
      if (card.ObjectID % 10 == 3) card.SetFlag(ItemSlotFlag::Used);
    }
    sorter = engine::GameObject::Create("Sorter")->AddComponent<GUISlotCardSorter>();
    ready = hasWarrior && mgr->Card_GetCardCount() == kCards;
  }

  GUISlotCardSorter* sorter = nullptr;
  bool ready = false;

 private:
  testsupport::LocalAvatar m_warrior;
};

// The keys of one card, looked up as a plain comparator would.
struct Keys {
  bool fresh, own, na, used, naEquip;
  int32_t rare, level, faction, school, id;
};
Keys KeysOf(uint32_t index) {
  const GCardData* card = GCardDeckMgr::Get()->Card_Find(index);
  const DBC_Card* row = DBC_Card::GetById(card->EntryID);
  return {card->HasFlag(ItemSlotFlag::NewArrival), row->Job == 1, card->HasFlag(ItemSlotFlag::NotAvaliable),
          card->HasFlag(ItemSlotFlag::Used), card->HasFlag(ItemSlotFlag::NAEquip), row->CardRare, row->CardLevel,
          row->CardFaction, row->CardSchool, row->ID};
}

using Before = std::function<bool(uint32_t, uint32_t)>;

// The four chains, written out as one comparator each.
Before PlainChain(int32_t sort) {
  switch (sort) {
    case 220001:
      return [](uint32_t x, uint32_t y) {
        const Keys a = KeysOf(x), b = KeysOf(y);
        if (a.fresh != b.fresh) return a.fresh;
        if (a.own != b.own) return a.own;
        if (a.na != b.na) return !a.na;
        if (a.used != b.used) return !a.used;
        if (a.naEquip != b.naEquip) return !a.naEquip;
        if (a.rare != b.rare) return a.rare > b.rare;
        if (a.level != b.level) return a.level > b.level;
        if (a.faction != b.faction) return a.faction > b.faction;
        if (a.school != b.school) return a.school > b.school;
        return a.id > b.id;
      };
    case 220011:
      return [](uint32_t x, uint32_t y) {
        const Keys a = KeysOf(x), b = KeysOf(y);
        if (a.own != b.own) return a.own;
        if (a.school != b.school) return a.school < b.school;
        if (a.rare != b.rare) return a.rare > b.rare;
        if (a.level != b.level) return a.level > b.level;
        if (a.id != b.id) return a.id < b.id;
        if (a.used != b.used) return a.used;
        if (a.na != b.na) return a.na;
        return a.naEquip && !b.naEquip;
      };
    default: {
      const bool high = sort == 220002;
      return [high](uint32_t x, uint32_t y) {
        const Keys a = KeysOf(x), b = KeysOf(y);
        if (a.own != b.own) return a.own;
        if (a.rare != b.rare) return high ? a.rare > b.rare : a.rare < b.rare;
        if (a.level != b.level) return a.level > b.level;
        if (a.id != b.id) return a.id < b.id;
        if (a.used != b.used) return a.used;
        if (a.na != b.na) return a.na;
        return a.naEquip && !b.naEquip;
      };
    }
  }
}

// The sorter: collect every owned card (the common list) and sort by the chain.
void BM_CardSorter(benchmark::State& state) {
  const int32_t sort = static_cast<int32_t>(state.range(0));
  BenchCards b;
  if (!b.ready) {
    state.SkipWithError("the cards could not be loaded");
    return;
  }
  std::vector<uint32_t> result;
  const auto choice = std::make_shared<std::any>(static_cast<Type_UIGameString>(sort));
  for (auto _ : state) {
    b.sorter->Initialize(&result, {}, GUISlotCardSorter::eType::Card_Common, nullptr,
                         GUISlotCardSorter::eCategory::Category_Common);
    b.sorter->MySort(choice);
    benchmark::DoNotOptimize(result.data());
  }
  std::vector<uint32_t> plain = GCardDeckMgr::Get()->Card_GetOrig();
  std::stable_sort(plain.begin(), plain.end(), PlainChain(sort));
  if (result != plain) state.SkipWithError("the sorter's order is not the chain's");
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_CardSorter)->Arg(220001)->Arg(220002)->Arg(220003)->Arg(220011)->Unit(benchmark::kMicrosecond);

// The plain way: every owned id, one stable sort looking cards and rows up per comparison.
void BM_PlainStableSortSameIds(benchmark::State& state) {
  const int32_t sort = static_cast<int32_t>(state.range(0));
  BenchCards b;
  if (!b.ready) {
    state.SkipWithError("the cards could not be loaded");
    return;
  }
  const Before before = PlainChain(sort);
  std::vector<uint32_t> list;
  for (auto _ : state) {
    list = GCardDeckMgr::Get()->Card_GetOrig();
    std::stable_sort(list.begin(), list.end(), before);
    benchmark::DoNotOptimize(list.data());
  }
  if (!std::is_sorted(list.begin(), list.end(), before) || list.size() != static_cast<size_t>(kCards))
    state.SkipWithError("the plain sort is out of order");
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_PlainStableSortSameIds)->Arg(220001)->Arg(220002)->Arg(220003)->Arg(220011)->Unit(benchmark::kMicrosecond);

}  // namespace
