// The item growth and slot tables.
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Advancement.h"
#include "masterdata/tables/DBC_Item_Decomposition.h"
#include "masterdata/tables/DBC_Item_InvenSlot.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/tables/DBC_Item_Set.h"
#include "masterdata/tables/DBC_Item_StorageSlot.h"

// Looks up what growing, dismantling and storing items costs and gives. Reinforcement and
// decomposition rows are found by the properties of an item, advancement rows by its id, set rows
// by set id and piece count, and slot rows by kind and slots already bought. Single lookups take
// the first match, so table order matters wherever several rows fit. They return null when nothing
// fits, which callers must expect.
DBC_DEFINE_TABLE(DBC_Item_Reinforcement)
DBC_DEFINE_TABLE(DBC_Item_Advancement)
DBC_DEFINE_TABLE(DBC_Item_Decomposition)
DBC_DEFINE_TABLE(DBC_Item_Set)
DBC_DEFINE_TABLE(DBC_Item_InvenSlot)
DBC_DEFINE_TABLE(DBC_Item_StorageSlot)

bool DBC_Item_Reinforcement::IsKindOf(const DBC_Item& item) const {
  // Level is left out on purpose of the match: Find adds it to pick one row, while Ladder goes
  // without it to collect every level of the kind.
  return Job == item.Job && Itemtype == item.ItemType && Rare == item.Rare;
}

const DBC_Item_Reinforcement* DBC_Item_Reinforcement::Find(const DBC_Item& item, int32_t level) {
  return First([&](const DBC_Item_Reinforcement& r) { return r.IsKindOf(item) && r.Level == level; });
}

std::vector<const DBC_Item_Reinforcement*> DBC_Item_Reinforcement::Ladder(const DBC_Item& item) {
  return Select([&](const DBC_Item_Reinforcement& r) { return r.IsKindOf(item); });
}

std::vector<const DBC_Item_Advancement*> DBC_Item_Advancement::Branches(int32_t itemId) {
  return Select([&](const DBC_Item_Advancement& r) { return r.ItemID == itemId; });
}

bool DBC_Item_Advancement::IsPromotable(int32_t itemId) {
  const DBC_Item_Advancement* first = First([&](const DBC_Item_Advancement& r) { return r.ItemID == itemId; });
  // Only the first branch is consulted; a nonzero TreeCount on a later branch does not make the
  // item promotable.
  return first && first->TreeCount != 0;
}

std::vector<std::pair<int32_t, int32_t>> DBC_Item_Advancement::Materials() const {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const auto& m : {std::pair{Material01, Count01}, std::pair{Material02, Count02}, std::pair{Material03, Count03}})
    if (m.first != 0) out.push_back(m);
  return out;
}

const DBC_Item_Decomposition* DBC_Item_Decomposition::Find(const DBC_Item& item) {
  return First([&](const DBC_Item_Decomposition& r) { return r.ItemType == item.ItemType && r.Rare == item.Rare; });
}

DBC_ExtractionTotal DBC_Item_Decomposition::Total(std::span<const DBC_Item* const> items) {
  DBC_ExtractionTotal total;
  for (const DBC_Item* item : items) {
    // A null entry is skipped like an item without a row. An item listed twice counts twice, so
    // two items whose row costs 500 gold add 1000.
    const DBC_Item_Decomposition* row = item ? Find(*item) : nullptr;
    if (!row) continue;
    total.RequireGold += row->RequireGold;
    total.OriharconCount += row->OriharconCount;
    total.RelicpieceCount += row->RelicpieceCount;
    total.HeroStoneCount += row->HeroStoneCount;
  }
  return total;
}

const DBC_Item_Set* DBC_Item_Set::Find(int32_t setId) {
  return First([&](const DBC_Item_Set& r) { return r.SetID == setId; });
}

const DBC_Item_Set* DBC_Item_Set::FindStep(int32_t setId, int32_t pieces) {
  return First([&](const DBC_Item_Set& r) { return r.SetID == setId && r.SetCount == pieces; });
}

std::vector<DBC_ItemSetStep> DBC_Item_Set::Steps(int32_t setId, int32_t equippedPieces) {
  std::vector<DBC_ItemSetStep> steps;
  // Counting the pieces upward sorts the steps by piece count whatever the table order. With 4
  // pieces equipped, the steps for 2, 3 and 4 are active and those for 5 and 6 are listed
  // inactive.
  for (int32_t pieces = kMinPieces; pieces <= kMaxPieces; ++pieces)
    if (const DBC_Item_Set* row = FindStep(setId, pieces)) steps.push_back({row, pieces <= equippedPieces});
  return steps;
}

// The comparison is strict: with steps at SlotCount 5 and 10, 4 bought slots select the first and
// 5 already select the second. This needs each tab's rows stored in ascending SlotCount, as the
// first match wins.
const DBC_Item_InvenSlot* DBC_Item_InvenSlot::NextStep(Type_ItemInven tab, int32_t boughtSlots) {
  return First([&](const DBC_Item_InvenSlot& r) {
    return r.InvenType == static_cast<int32_t>(tab) && r.SlotCount > boughtSlots;
  });
}

const DBC_Item_StorageSlot* DBC_Item_StorageSlot::NextStep(int32_t boughtSlots, Type_ItemStorage storage) {
  return First([&](const DBC_Item_StorageSlot& r) {
    return r.StorageType == static_cast<int32_t>(storage) && r.SlotCount > boughtSlots;
  });
}
