// The card growth tables.
#include "core/GLog.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Awakening.h"
#include "masterdata/tables/DBC_Card_DarkStoneExtraction.h"
#include "masterdata/tables/DBC_Card_HolyStoneExtraction.h"
#include "masterdata/tables/DBC_Card_InvenSlot.h"
#include "masterdata/tables/DBC_Card_Making.h"
#include "masterdata/tables/DBC_Card_Reinforcement.h"
#include "masterdata/tables/DBC_Card_Synthesis.h"
#include "masterdata/tables/DBC_Card_Synthesis_Pool.h"

// Answers the cost and recipe questions of card growth by searching the loaded rows. The lookups
// share no state beyond the tables and hand back pointers to rows, with null for no match, so
// callers must test the result before reading a price. ByResultCard and TotalStones go through
// several rows and give up their whole result at the first bad one.
DBC_DEFINE_TABLE(DBC_Card_Awakening)
DBC_DEFINE_TABLE(DBC_Card_Making)
DBC_DEFINE_TABLE(DBC_Card_Reinforcement)
DBC_DEFINE_TABLE(DBC_Card_Synthesis)
DBC_DEFINE_TABLE(DBC_Card_Synthesis_Pool)
DBC_DEFINE_TABLE(DBC_Card_DarkStoneExtraction)
DBC_DEFINE_TABLE(DBC_Card_HolyStoneExtraction)
DBC_DEFINE_TABLE(DBC_Card_InvenSlot)

const DBC_Card_Awakening* DBC_Card_Awakening::FindByMaterialCard(int32_t cardId) {
  return First([&](const DBC_Card_Awakening& r) { return r.MaterialCardID == cardId; });
}

const DBC_Card_Awakening* DBC_Card_Awakening::FindByResultCard(int32_t cardId) {
  return First([&](const DBC_Card_Awakening& r) { return r.ResultCardID == cardId; });
}

std::vector<const DBC_Card_Making*> DBC_Card_Making::Recipes(Type_Job job, Type_CardMaking makingType) {
  // The columns hold plain integers, so the enums are cast for the comparison; a row with an
  // unknown job or making type simply matches no list.
  return Select([&](const DBC_Card_Making& r) {
    return r.Job == static_cast<int32_t>(job) && r.MakingType == static_cast<int32_t>(makingType);
  });
}

std::unordered_map<int32_t, const DBC_Card_Making*> DBC_Card_Making::ByResultCard() {
  std::unordered_map<int32_t, const DBC_Card_Making*> byCard;
  for (const DBC_Card_Making* row : Select()) {
    // emplace leaves an existing entry alone and reports false, which is how a second recipe for
    // one card shows; the entries gathered so far are then dropped.
    if (!byCard.emplace(row->ResultCardID, row).second) {
      GLog::LogWarning("Result Card Id must Unique in DBC_Card_Making");
      return {};
    }
  }
  return byCard;
}

// Unlike ByResultCard, a duplicate result card does no harm here: the first row still answers.
const DBC_Card_Making* DBC_Card_Making::FindByResultCard(int32_t cardId) {
  return First([&](const DBC_Card_Making& r) { return r.ResultCardID == cardId; });
}

const DBC_Card_Reinforcement* DBC_Card_Reinforcement::Find(int32_t cardRare, int32_t cardLevel) {
  return First([&](const DBC_Card_Reinforcement& r) { return r.CardRare == cardRare && r.CardLevel == cardLevel; });
}

const DBC_Card_Reinforcement* DBC_Card_Reinforcement::SlotMaterials() {
  const auto& rows = Select();
  if (rows.empty()) return nullptr;
  const DBC_Card_Reinforcement* first = rows.front();
  // One zero material rejects the row outright; later rows are not tried.
  if (first->MaterialID01 == 0 || first->MaterialID02 == 0 || first->MaterialID03 == 0) return nullptr;
  return first;
}

const DBC_Card_Synthesis* DBC_Card_Synthesis::FindByRare(int32_t cardRare) {
  return First([&](const DBC_Card_Synthesis& r) { return r.CardRare == cardRare; });
}

const DBC_Card_DarkStoneExtraction* DBC_Card_DarkStoneExtraction::StoneItemRow() {
  return First([](const DBC_Card_DarkStoneExtraction& r) { return r.ExtractionID != 0; });
}

const DBC_Card_DarkStoneExtraction* DBC_Card_DarkStoneExtraction::Find(int32_t cardRare, int32_t cardLevel) {
  return First(
      [&](const DBC_Card_DarkStoneExtraction& r) { return r.CardRare == cardRare && r.CardLevel == cardLevel; });
}

std::optional<int64_t> DBC_Card_DarkStoneExtraction::TotalStones(std::span<const DBC_Card* const> cards) {
  // Summed in 64 bits, since many 32-bit counts could overflow an int32_t. An empty span gives 0,
  // which differs from the nullopt of a failure.
  int64_t total = 0;
  for (const DBC_Card* card : cards) {
    // A null card is treated like a card without a row and logged with ID 0. A card listed twice
    // counts twice.
    const DBC_Card_DarkStoneExtraction* row = card ? Find(card->CardRare, card->CardLevel) : nullptr;
    if (!row) {
      GLog::LogWarning("DBC_Card_DarkStoneExtraction is Wrong. ID : {0}", card ? card->ID : 0);
      return std::nullopt;
    }
    total += row->DarkstoneCount;
  }
  return total;
}

const DBC_Card_HolyStoneExtraction* DBC_Card_HolyStoneExtraction::FindByGroup(int32_t cardGroupId) {
  return First([&](const DBC_Card_HolyStoneExtraction& r) { return r.CardGroupID == cardGroupId; });
}

const DBC_Card_InvenSlot* DBC_Card_InvenSlot::NextPurchase(int32_t slotsAboveBase) {
  // No row needs to carry a SlotCount of 0, so the base capacity goes straight to step 1.
  if (slotsAboveBase == 0) return GetById(1);
  const DBC_Card_InvenSlot* bought =
      First([&](const DBC_Card_InvenSlot& r) { return r.SlotCount == slotsAboveBase; });
  // Steps must have consecutive IDs: if the row with ID 3 has the bought SlotCount, only ID 4 can
  // follow. Widening before the addition keeps the largest int32_t from overflowing.
  return bought ? GetById(static_cast<int64_t>(bought->ID) + 1) : nullptr;
}
