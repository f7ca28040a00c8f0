// A bag page of 200 items as the storage and equipment pages redraw it: the
// list sorted by the stored choice and every slot filled with its item (icon,
// grade, level, marks), against the sort alone. The check: each slot shows the
// item at its place in the sorted list.

#include <benchmark/benchmark.h>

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
#include "engine/GameObject.h"
#include "masterdata/store/DesignTableLoader.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemListSort.h"
#include "player/items/GItemMgr.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GAssetBundleMgr.h"
#include "app/GClientStartup.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"

namespace {

constexpr int kItems = 200;
using Bag = std::vector<std::shared_ptr<GItem>>;

// An engine with the interface templates, a Warrior of level 30, a bag of
// kItems varied items and a page of kItems medium slots.
class BenchPage : BenchEngine {
 public:
  BenchPage() : BenchEngine("bench_item_page") {
    GClientStartup::RegisterSubsystems();
    testsupport::SetUpWorldContent();
    const std::string rows =
        benchitems::VariedRows(kItems, ", \"ItemName_Lang\", \"RequireLevel\", \"Icon\"", [](int i) {
          return ", 0, " + std::to_string(i % 40) + ", 'icon_" + std::to_string(i % 20) + "'";
        });
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_items.sql",
                                    "masterdata/content_units.sql"},
                                   rows);
    DesignTableLoader::Get();
    AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
    testsupport::InstallInterfaceTemplates();
    bag = benchitems::WarriorsBag(m_warrior, kItems, 71, [](GItemData& d, int i) { d.Level = i % 31; });
    GUIMgr::Get();
    engine::GameObject* page = engine::GameObject::Create("Page");
    for (int i = 0; i < kItems; ++i)
      if (GUIItemSlot* slot = GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, page, nullptr)) slots.push_back(slot);
    ready = bag.size() == static_cast<size_t>(kItems) && slots.size() == static_cast<size_t>(kItems);
  }
  ~BenchPage() {
    bag.clear();
    slots.clear();
  }

  Bag bag;
  std::vector<GUIItemSlot*> slots;
  bool ready = false;

 private:
  testsupport::LocalAvatar m_warrior;
};

void Sort(Bag& list) { GItemListSort().ItemSort(Type_UIGameString::Sort_BTN_SortGradeHigh, list); }

void BM_BagPageSortAndFill(benchmark::State& state) {
  BenchPage p;
  if (!p.ready) {
    state.SkipWithError("the page could not be made");
    return;
  }
  Bag list;
  for (auto _ : state) {
    list = p.bag;
    Sort(list);
    for (size_t i = 0; i < list.size(); ++i) p.slots[i]->SetInfo(list[i]);
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (p.slots[i]->ItemInfo() != list[i]) {
      state.SkipWithError("a slot shows another item");
      return;
    }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BagPageSortAndFill)->Unit(benchmark::kMicrosecond);

void BM_BagPageSortAlone(benchmark::State& state) {
  BenchPage p;
  if (!p.ready) {
    state.SkipWithError("the page could not be made");
    return;
  }
  Bag list;
  for (auto _ : state) {
    list = p.bag;
    Sort(list);
    benchmark::DoNotOptimize(list.data());
  }
  Bag again = list;
  Sort(again);
  if (again != list || list.size() != p.bag.size()) state.SkipWithError("the sort is not stable or lost items");
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BagPageSortAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
