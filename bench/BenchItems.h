// The item benchmarks' bag: varied rows of the item table and the local
// Warrior of level 30 holding one item of each row.

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "support/LocalAvatar.h"

namespace benchitems {

// One row of the item table per item, ids 70000 on: every third an armour, the
// others weapons, jobs 0 to 3, rarities 1 to 6, attack and defence spread over
// the rows; `columns` (", \"Level\", ...") with `values(i)` (", 7, ...") add
// what a benchmark sorts or shows by.
inline std::string VariedRows(int count, const std::string& columns, const std::function<std::string(int)>& values) {
  std::string rows;
  for (int i = 0; i < count; ++i) {
    const std::string category = std::to_string(i % 3 == 0 ? 2 : 1);
    rows += "INSERT INTO \"Item\" (\"ID\", \"ItemDevName\", \"Job\", \"Category\", \"ItemType\", \"Rare\", "
            "\"SlotType\", \"PhysicAp\", \"PhysicDp\"" +
            columns + ") VALUES (" + std::to_string(70000 + i) + ", 'b', " + std::to_string(i % 4) + ", " + category +
            ", " + category + ", " + std::to_string(1 + i % 6) + ", " + category + ", " +
            std::to_string((i * 37) % 200) + ", " + std::to_string((i * 53) % 150) + values(i) + ");";
  }
  return rows;
}

// Makes `warrior` a Warrior of level 30 holding `count` items: item n (object
// id 1000 + n, in slot n) of row 70000 + (n * stride) % count, every tenth
// worn, `adjust` setting more of its record. The bag in inventory order;
// empty when the Warrior could not be made.
inline std::vector<std::shared_ptr<GItem>> WarriorsBag(testsupport::LocalAvatar& warrior, int count, int stride,
                                                       const std::function<void(GItemData&, int)>& adjust = {}) {
  warrior.data.Job = 1;
  warrior.data.Level = 30;
  if (!warrior.Make()) return {};
  GItemMgr* items = GItemMgr::Get();
  for (int i = 0; i < count; ++i) {
    auto d = std::make_shared<GItemData>();
    d->ObjectId = 1000 + i;
    d->TableId = 70000 + (i * stride) % count;
    d->Slot = i;
    d->Flags = i % 10 == 0 ? ItemFlags::Equipped : ItemFlags::None;
    if (adjust) adjust(*d, i);
    items->CreateItem(d);
  }
  return items->GetInventoryList();
}

}  // namespace benchitems
